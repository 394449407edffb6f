// Stands upright with its spine along the Y axis. The cover turns about that axis.
import { cylinder, decal, group, lathe, roundedBox, sphere } from '#kit';

const WIDTH = 2;
const HEIGHT = 2.8;

const leaf = (inset, depth, color) =>
    roundedBox(WIDTH - inset, HEIGHT - 2 * inset, depth, color, { radius: 0.03 }).centered().move((WIDTH - inset) / 2, 0, 0);
const print = (key) => decal(`rendering3d/passport/${key}`, WIDTH - 0.2, HEIGHT - 0.28);

const rubberStamp = group(
    cylinder(0.62, 0.08, 'red', { sides: 20 }),
    lathe([[0.66, 0.08], [0.66, 0.24], [0.2, 0.36], [0.14, 0.8]], 'gold', { sides: 20 }).smooth(50),
    sphere(0.3, 'red').up(1),
).turnX(-90);

export default [
    leaf(0, 0.07, 'red-dark').move(0, 0, 0.12),
    leaf(0.07, 0.08, 'cream').move(0, 0, 0.05),
    print('visas').move(WIDTH / 2 - 0.03, 0, 0),
    group(
        leaf(0, 0.07, 'red-dark').move(0, 0, -0.12),
        leaf(0.07, 0.06, 'cream').move(0, 0, -0.06),
        print('cover').move(WIDTH / 2, 0, -0.165),
        print('holder').turnY(180).move(WIDTH / 2 - 0.03, 0, -0.02),
    ).part('Cover'),
    decal('rendering3d/passport/stamp', 1.3).turnZ(12).part('Imprint'),
    rubberStamp.material({ glossy: true }).part('Stamp'),
];
