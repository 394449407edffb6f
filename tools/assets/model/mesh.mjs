// A model between its script and its file: a list of batches `{part, material, positions, normals, colors, uvs}`, with
// three corners for each triangle, and UVs that still run over each picture alone.
import { deserialize, serialize } from 'node:v8';
import { deflateSync, inflateSync } from 'node:zlib';
import { ContentError } from '../core/errors.mjs';

const ATTRIBUTES = ['positions', 'normals', 'colors', 'uvs'];

export function bakeMesh(shapes) {
    const members = [shapes].flat(Infinity).filter(Boolean);
    if (!members.every((shape) => shape.finishedPieces))
        throw new ContentError('a model is a shape or a list of shapes');
    const pieces = members.flatMap((shape) => shape.finishedPieces());
    if (pieces.length === 0) throw new ContentError('the model is empty');
    return mergeBatches(pieces.map((piece) => ({ ...piece, material: finishedMaterial(piece) })));
}

function finishedMaterial({ material, colors }) {
    const transparent = material.transparent || colors.some((byte, index) => index % 4 === 3 && byte < 255);
    return Object.fromEntries(Object.entries({ ...material, transparent }).filter(([, value]) => value).sort());
}

/** Joins the batches that share a part and a material. */
export function mergeBatches(batches) {
    const groups = new Map();
    for (const batch of batches) {
        const key = JSON.stringify([batch.part, batch.material]);
        if (!groups.has(key)) groups.set(key, []);
        groups.get(key).push(batch);
    }
    return [...groups.values()].map((members) => {
        const [first] = members;
        const joined = ATTRIBUTES.filter((name) => first[name]).map((name) => [name, concatenate(members, name)]);
        return { part: first.part, material: first.material, ...Object.fromEntries(joined) };
    });
}

function concatenate(batches, name) {
    const arrays = batches.map((batch) => batch[name]);
    const joined = new arrays[0].constructor(arrays.reduce((sum, array) => sum + array.length, 0));
    let offset = 0;
    for (const array of arrays) {
        joined.set(array, offset);
        offset += array.length;
    }
    return joined;
}

export function texturesOf(mesh) {
    return [...new Set(mesh.map((batch) => batch.material.texture).filter(Boolean))];
}

/** The offsets into `positions` of the triangles that have an area. */
export function* solidTriangles({ positions: p }) {
    const LEAST_AREA = 1e-10;
    for (let at = 0; at < p.length; at += 9) {
        const [ux, uy, uz] = [p[at + 3] - p[at], p[at + 4] - p[at + 1], p[at + 5] - p[at + 2]];
        const [vx, vy, vz] = [p[at + 6] - p[at], p[at + 7] - p[at + 1], p[at + 8] - p[at + 2]];
        if (Math.hypot(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx) > LEAST_AREA) yield at;
    }
}

export function encodeMesh(mesh) {
    return deflateSync(serialize(mesh), { level: 1 });
}

export function decodeMesh(bytes) {
    return deserialize(inflateSync(bytes));
}
