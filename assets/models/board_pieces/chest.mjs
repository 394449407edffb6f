// The community chest. Its lid lies in front of its hinge, which is the origin.
import { arc, box, decal, dome, extrude, group, roundedBox, slab, sphere, star } from '#kit';

const [WIDTH, HEIGHT, DEPTH] = [1.2, 0.6, 0.8];
const WOOD = '#B9672F';
const bandsAt = (shape) => shape.move(WIDTH * 0.33, 0, 0).mirror('x').material({ glossy: true });

const coin = decal('kit/coin', 0.22, 0.22);
const hoard = group(
    dome(0.36, 'gold', { height: 0.14 }).scale(1.5, 1, 1),
    coin.turnX(50).row(4, [0.24, 0, -0.002]).move(0, 0.14, -0.24),
    coin.turnX(45).row(5, [0.21, 0, -0.002]).move(0, 0.2, -0.04),
    coin.turnX(40).row(3, [0.26, 0, -0.002]).move(0, 0.25, 0.12),
);
const chest = group(
    roundedBox(WIDTH, HEIGHT, DEPTH, WOOD, { radius: 0.04, steps: 1 }).gradient('#8A4620', WOOD),
    bandsAt(box(0.14, HEIGHT, DEPTH + 0.04, 'gold')),
    box(WIDTH + 0.05, 0.08, DEPTH + 0.05, 'gold-dark').up(HEIGHT - 0.07),
    hoard.up(HEIGHT),
    roundedBox(0.22, 0.26, 0.06, 'gold', { radius: 0.03, steps: 1 }).move(0, HEIGHT - 0.24, -DEPTH / 2 - 0.02),
    sphere(0.04, 'ink', { sides: 8, rings: 6 }).move(0, HEIGHT - 0.12, -DEPTH / 2 - 0.04),
);

const vault = (radius, length, color) => extrude(arc(radius, 0, 180, 8), length, color).smooth(40).turnY(90).scale(1, 0.8, 1);
const lining = group(
    box(WIDTH + 0.05, 0.05, DEPTH + 0.07, 'gold').up(-0.02),
    roundedBox(WIDTH - 0.14, 0.06, DEPTH - 0.12, 'red-dark', { radius: 0.025, steps: 1 }).up(-0.045),
    slab(star(0.22, 0.1, 5), 0.02, 'gold-light').turnY(180).up(-0.06),
);
const lid = group(vault(DEPTH / 2, WIDTH, WOOD), bandsAt(vault(DEPTH / 2 + 0.025, 0.14, 'gold').up(-0.01)), lining);

export default [chest, lid.move(0, 0, -DEPTH / 2).part('Lid')];
