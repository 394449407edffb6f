// The test board's moving pieces, a part each.
import { cone, cylinder, decal, group, lathe, roundedBox, sphere } from '#kit';

const stripes = [0, 1, 2, 3].map((i) =>
    cylinder(0.95 - i * 0.1, 0.85, i % 2 ? 'red' : 'white', { top: 0.85 - i * 0.1, sides: 16 }).up(0.3 + i * 0.85),
);
const lighthouse = group(
    cylinder(1.3, 0.3, '#D9C7A5', { sides: 16 }),
    stripes,
    cylinder(0.85, 0.14, 'ink-light', { sides: 16 }).up(3.7),
    cylinder(0.42, 0.55, 'gold-light', { sides: 8 }).up(3.84),
    cone(0.65, 0.6, 'red', { sides: 8 }).up(4.39),
);
const pawn = group(
    lathe([[0.34, 0], [0.36, 0.08], [0.3, 0.2], [0.17, 0.45], [0.13, 0.7]], 'red', { sides: 16 }),
    sphere(0.24, 'red', { sides: 16, rings: 10 }).up(0.85),
);

export default [
    roundedBox(0.88, 0.24, 0.88, 'white', { radius: 0.11, steps: 2 }).part('Tile'),
    decal('icons/compass', 0.62).turnX(90).up(0.25).part('Icon0'),
    decal('icons/airplane', 0.62).turnX(90).up(0.25).part('Icon1'),
    decal('icons/camera', 0.62).turnX(90).up(0.25).part('Icon2'),
    decal('icons/wrapped-gift', 0.62).turnX(90).up(0.25).part('Icon3'),
    lighthouse.part('Lighthouse'),
    pawn.smooth(60).material({ glossy: true }).part('Pawn'),
];
