// A well-travelled trunk, two units wide. The lid's hinge is at [0, 1, 0.7].
import { arc, box, cylinder, decal, dome, extrude, group, random, roundedBox, sphere, times, torus } from '#kit';

const WIDTH = 2;
const DEPTH = 1.4;
const HEIGHT = 1;
const HIDE = '#8F5BF0';
const STRAP_X = 0.62;

const brass = (shape) => shape.material({ glossy: true });
const rim = (height) => roundedBox(WIDTH + 0.12, height, DEPTH + 0.12, 'gold', { radius: 0.06 });

/** The lid's rounded cross-section, drawn out along X. */
function vault(length, grow, color) {
    const outline = arc(DEPTH / 2 + grow, 0, 180, 12).map(([x, y]) => [x, y * 0.82]);
    return extrude(outline, length, color, { bevel: 0.025 }).smooth(40).turnY(90).up(HEIGHT + 0.1);
}

const sticker = (icon, size) =>
    group(cylinder(size * 0.62, 0.01, 'white', { sides: 18 }).turnX(-90), decal(icon, size).move(0, 0, -0.025));

const body = group(
    roundedBox(WIDTH, HEIGHT - 0.04, DEPTH, HIDE, { radius: 0.08 }).gradient('purple-dark', HIDE),
    brass(group(
        rim(0.16),
        rim(0.13).up(HEIGHT - 0.14),
        roundedBox(0.22, HEIGHT - 0.06, DEPTH + 0.08, 'gold', { radius: 0.04 }).move(STRAP_X, 0, 0).mirror('x'),
        sphere(0.045, 'gold-dark', { sides: 8, rings: 5 }).move(STRAP_X, 0.36, -0.74).repeat(2, [0, 0.3, 0]).mirror('x'),
        torus(0.2, 0.045, 'gold').smooth(80).turnZ(90).move(WIDTH / 2 + 0.05, 0.52, 0).mirror('x'),
    )),
    box(WIDTH - 0.14, 0.02, DEPTH - 0.14, 'gold-dark').up(HEIGHT - 0.015),
    sticker('icons/globe-showing-europe-africa', 0.3).move(-0.24, 0.4, -0.705),
    sticker('icons/airplane', 0.24).turnZ(-12).move(0.27, 0.37, -0.705),
);

const lid = group(
    vault(WIDTH - 0.05, -0.02, HIDE).gradient(HIDE, 'purple-light'),
    brass(group(
        rim(0.13).up(HEIGHT),
        vault(0.18, 0.025, 'gold').move(STRAP_X, 0, 0).mirror('x'),
        roundedBox(0.42, 0.46, 0.1, 'gold-light', { radius: 0.05 }).move(0, HEIGHT - 0.26, -0.78),
    )),
    box(WIDTH - 0.16, 0.02, DEPTH - 0.16, 'pink').up(HEIGHT - 0.008),
    cylinder(0.065, 0.02, 'ink').turnX(-90).move(0, HEIGHT + 0.02, -0.825),
    box(0.06, 0.16, 0.02, 'ink').move(0, HEIGHT - 0.15, -0.835),
);

const chance = random(5);
const coin = group(cylinder(0.17, 0.05, 'gold'), cylinder(0.11, 0.06, 'gold-light'));
const treasure = group(
    dome(0.6, 'gold-dark', { height: 0.26 }).scale(1.5, 1, 1),
    times(30, () => {
        const [x, z] = [chance.range(-0.76, 0.76), chance.range(-0.48, 0.42)];
        const height = 0.3 - 0.3 * x * x - 0.6 * z * z;
        return coin.turn(chance.range(-45, 5), 0, chance.range(-25, 25) - x * 20).move(x, height, z);
    }),
);

export default [body, lid.part('Lid'), brass(treasure).up(HEIGHT).part('Treasure')];
