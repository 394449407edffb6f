import assert from 'node:assert/strict';
import test from 'node:test';
import { NodeIO } from '@gltf-transform/core';
import { Vector3 } from 'three';
import * as kit from '#kit';
import { builtPicture } from '../../tools/assets/art/built_pictures.mjs';
import { solidTriangles } from '../../tools/assets/model/mesh.mjs';
import { Project } from './project.mjs';

function trianglesOf(shape) {
    return shape.pieces.flatMap((piece) =>
        [...solidTriangles(piece)].map((offset) => {
            const [a, b, c] = [0, 3, 6].map((corner) => new Vector3().fromArray(piece.positions, offset + corner));
            return { a, front: b.sub(a).cross(c.sub(a)), normal: new Vector3().fromArray(piece.normals, offset) };
        }),
    );
}

test('solids face outwards and enclose their volume, mirrored too', () => {
    const square = kit.rectangle(2, 2);
    const fine = { sides: 64 };
    const cases = {
        box: [kit.box(1, 2, 3), 6],
        roundedBox: [kit.roundedBox(1, 2, 3, 'red', { radius: 0.01 }), 6],
        gableRoof: [kit.gableRoof(1, 2, 3), 3],
        wedge: [kit.wedge(1, 2, 3), 3],
        cone: [kit.cone(1, 3, 'red', fine), Math.PI],
        sphere: [kit.sphere(1, 'red', { ...fine, rings: 32 }), (4 / 3) * Math.PI],
        extrude: [kit.extrude(square, 2, 'red', { holes: [kit.rectangle(1, 1)] }), 6],
        slab: [kit.slab([...square].reverse(), 2, 'red', { bevel: 0.01 }), 8],
        beam: [kit.beam([0, 0, 0], [3, 4, 0], 1), 5],
    };
    for (const [name, [solid, volume]] of Object.entries(cases)) {
        for (const shape of [solid, solid.turn(10, 20, 30).move(1, 2, 3).flip('x')]) {
            const triangles = trianglesOf(shape);
            const enclosed = triangles.reduce((sum, { a, front }) => sum + a.dot(front) / 6, 0);
            assert.ok(Math.abs(enclosed / volume - 1) < 0.01, `${name} encloses ${enclosed}`);
            assert.ok(triangles.every(({ front, normal }) => front.dot(normal) > 0), name);
        }
    }
});

test('flat shapes face up or to the viewer', () => {
    const plan = [[0, 0], [1, 0], [1, 2]];
    for (const shape of [kit.polygon(plan), kit.ribbon(plan, 0.1), kit.panel(1, 1).turnX(90)])
        assert.ok(trianglesOf(shape).every(({ front }) => front.normalize().y > 0.99));
    assert.equal(Math.round(kit.polygon(plan).bounds.max[2]), 2);
});

test('a decal reads the right way round, in the file and in a still', async (t) => {
    const project = new Project(t, {
        'art/signs/corner.svg': '<svg viewBox="0 0 8 8"><rect width="4" height="4" fill="red"/></svg>',
        'art/stills.yaml': 'still: {model: sign, size: 8, scale: 1, yaw: 0, pitch: 0, margin: 0}',
        'models/sign.mjs': `import { box, decal } from '#kit';
            const sign = decal('signs/corner', 2, 2, { unlit: true }).part('Sign');
            export default [box(1, 1, 1, 'blue').move(0, -0.5, 1), sign];`,
    });
    project.build();
    const still = builtPicture(project.out, 'still');
    assert.deepEqual(still.pixel(1, 1), [255, 0, 0, 255]);
    assert.deepEqual([still.pixel(7, 0)[3], still.pixel(0, 7)[3], still.pixel(5, 5)[3]], [0, 0, 255]);

    const nodes = (await new NodeIO().read(`${project.out}/sign.glb`)).getRoot().listNodes();
    assert.deepEqual(nodes.map((node) => node.getName()), ['Body', 'Sign']);
    const [sign] = nodes[1].getMesh().listPrimitives();
    const { Texture, Rect } = project.json('signs/corner.sprite.json');
    assert.deepEqual(sign.getMaterial().getExtras(), { texture: Texture, transparent: true, unlit: true });

    const atlas = builtPicture(project.out, Texture);
    const positions = sign.getAttribute('POSITION');
    const topLeft = [0, 1, 2, 3].find((vertex) => `${positions.getElement(vertex, [])}` === '-1,1,0');
    const [u, v] = sign.getAttribute('TEXCOORD_0').getElement(topLeft, []);
    assert.deepEqual([u * atlas.width, v * atlas.height], Rect.slice(0, 2));
});
