import { Document, NodeIO } from '@gltf-transform/core';
import { ContentError } from '../core/errors.mjs';
import { mergeBatches, solidTriangles } from './mesh.mjs';

const ATTRIBUTES = [
    { name: 'positions', semantic: 'POSITION', type: 'VEC3', size: 3, precision: 1e5 },
    { name: 'normals', semantic: 'NORMAL', type: 'VEC3', size: 3, precision: 1e3 },
    { name: 'colors', semantic: 'COLOR_0', type: 'VEC4', size: 4, precision: 1, normalized: true },
    { name: 'uvs', semantic: 'TEXCOORD_0', type: 'VEC2', size: 2, precision: 1e5 },
];
const MAX_SHORT_INDEX = 0xfffe;

/** @param places for each picture that the mesh shows, its `texture` and, if that is an atlas, its `uvRect` */
export async function encodeGlb(mesh, places) {
    const document = new Document();
    document.createBuffer();
    const scene = document.createScene();
    document.getRoot().setDefaultScene(scene);

    const batches = mergeBatches(mesh.map((batch) => placeTexture(batch, places)));
    for (const part of new Set(batches.map((batch) => batch.part))) {
        const partMesh = document.createMesh(part);
        for (const batch of batches.filter((candidate) => candidate.part === part))
            partMesh.addPrimitive(createPrimitive(document, batch));
        scene.addChild(document.createNode(part).setMesh(partMesh));
    }
    return new NodeIO().writeBinary(document);
}

function placeTexture(batch, places) {
    const { texture, uvRect } = places[batch.material.texture] ?? {};
    if (!uvRect) return batch;
    if (batch.uvs.some((value) => value > 1))
        throw new ContentError(`"${batch.material.texture}" can't repeat in an atlas: give it data-atlas="none"`);
    const uvs = batch.uvs.map((value, index) => uvRect[index % 2] + value * uvRect[2 + (index % 2)]);
    return { ...batch, uvs, material: { ...batch.material, texture } };
}

function createPrimitive(document, batch) {
    const accessor = (type, array) =>
        document.createAccessor().setType(type).setArray(array).setBuffer(document.getRoot().listBuffers()[0]);
    const attributes = ATTRIBUTES.filter(({ name }) => batch[name]);
    const { corners, indices } = weld(batch, attributes);
    if (indices.length === 0) throw new ContentError(`a shape of the part "${batch.part}" has no area`);

    const primitive = document.createPrimitive().setMaterial(document.createMaterial().setExtras(batch.material));
    for (const { name, semantic, type, size, normalized = false } of attributes) {
        const values = new batch[name].constructor(corners.length * size);
        for (const [vertex, corner] of corners.entries())
            values.set(batch[name].subarray(corner * size, (corner + 1) * size), vertex * size);
        primitive.setAttribute(semantic, accessor(type, values).setNormalized(normalized));
    }
    const IndexArray = corners.length > MAX_SHORT_INDEX ? Uint32Array : Uint16Array;
    return primitive.setIndices(accessor('SCALAR', IndexArray.from(indices)));
}

/** Picks one of each set of equal corners to be a vertex. */
function weld(batch, attributes) {
    const vertices = new Map();
    const corners = [];
    const indices = [];
    for (const offset of solidTriangles(batch)) {
        for (let corner = offset / 3; corner < offset / 3 + 3; corner++) {
            let key = '';
            for (const { name, size, precision } of attributes)
                for (let part = 0; part < size; part++)
                    key += `${Math.round(batch[name][corner * size + part] * precision)} `;
            if (!vertices.has(key)) vertices.set(key, corners.push(corner) - 1);
            indices.push(vertices.get(key));
        }
    }
    return { corners, indices };
}
