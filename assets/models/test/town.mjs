// A board-sized town, for the test scene and the benchmark.
import { box, curve, cylinder, disc, group, ico, mansardRoof, panel, random, ribbon, slab, rectangle, times } from '#kit';
import { isOffPath, ring } from './_layout.mjs';

const chance = random(3);
const riverZ = (x) => 12 + x * 0.2 + Math.sin(x * 0.35) * 0.7;
const river = curve(times(13, (i) => [i * 5 - 30, riverZ(i * 5 - 30)]), { steps: 4 });

function house() {
    const [width, floors, depth] = [chance.range(1.3, 1.7), chance.int(2, 4), 1.3];
    const walls = box(width, floors * 0.5 + 0.2, depth, chance.pick(['#FFF1D6', '#FFDCC8', '#FFE9A8', '#FFD3DE']));
    const windows = (distance) =>
        panel(0.2, 0.28, '#69B4EE').row(3, [0.4, 0, 0]).repeat(floors, [0, 0.5, 0]).move(0, 0.38, -distance - 0.01);
    const roof = mansardRoof(width + 0.14, 0.6, depth + 0.14, chance.pick(['#6E82CF', '#7C8FDB', '#E8836B'])).on(walls);
    const chimney = box(0.18, 0.25, 0.18, '#E58A5C').on(roof).move(0.25, 0, 0);
    return group(walls, roof, chimney, windows(depth / 2).mirror('z'), windows(width / 2).turnY(90).mirror('x'));
}

function tree() {
    const color = chance.pick(['#5CC452', '#3FB15C', '#86D44C', '#FFA9CF']);
    return group(cylinder(0.07, 0.5, '#A06B43', { sides: 5 }), ico(0.45, color, { detail: 1 }).up(0.8)).scale(chance.range(0.8, 1.2));
}

const plots = times(21 * 23, (i) => [((i % 21) - 10) * 2.2 + chance.range(-0.2, 0.2), Math.floor(i / 21) * 2.4 - 22]);
const props = plots
    .filter(([x, z]) => isOffPath(x, z, 2.2) && Math.abs(z - riverZ(x)) > 2.4)
    .map(([x, z]) => (isOffPath(x, z, 3.4) && chance.chance(0.7) ? house() : tree()).move(x, 0, z));
const park = [[-2.3, 1], [2.4, 0.2], [1.6, 4.9], [-1.7, 4.6], [-2.2, -2.6], [2.2, -3], [0.4, -5.4], [-0.8, -4.6]];

export default [
    slab(rectangle(70, 90, 0), 0.2, '#9ADB66').up(-0.2),
    ribbon(river, 2.9, '#F6E7C1').up(0.01),
    ribbon(river, 2.3, '#5BC2F2').up(0.02),
    ribbon(ring(0), 1.6, '#FBEBC6', { closed: true }).up(0.02),
    disc(2.1, '#FBEBC6', { sides: 32 }).move(0, 0.02, 1.8),
    props,
    park.map(([x, z]) => tree().move(x, 0, z)),
];
