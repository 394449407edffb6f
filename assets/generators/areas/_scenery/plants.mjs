// Trees, bushes and flowers. Those that take `isNear` are coarser far from the loop.
import { cylinder, darken, faces, group, ico, lathe, lighten, mix, polar, times, tube } from '#kit';

const BARK = '#96633F';

/** Remembers a maker's shapes by its arguments, as a city asks for the same few many times. */
function remembered(make) {
    const made = new Map();
    return (...args) => {
        const key = args.join();
        if (!made.has(key)) made.set(key, make(...args));
        return made.get(key);
    };
}

const trunk = (radius, height) => cylinder(radius, height, BARK, { sides: 4, top: radius * 0.7, caps: false });
const shaded = (shape, color) => shape.gradient(darken(color, 0.14), lighten(color, 0.2));

const ball = remembered((color, isFine) => {
    const coarse = lathe([[0.55, -0.8], [1, -0.1], [0.72, 0.62], [0, 0.95]], color, { sides: 6, caps: false });
    return shaded(isFine ? ico(1, color).jitter(0.05) : coarse, color).smooth(isFine ? 25 : 70);
});

const tuft = remembered((color) =>
    shaded(lathe([[0.85, 0], [0.9, 0.7], [0, 1.3]], color, { sides: 5, caps: false }), color),
);

export function roundTree(chance, isNear, colors) {
    const color = chance.pick(colors);
    const crown = ball(color, isNear).scale(0.19).up(0.32);
    const bough = isNear && chance.chance(0.5) && ball(color, false).scale(0.12).move(0.14, 0.23, 0);
    return group(trunk(0.035, 0.2), crown, bough).scale(chance.range(0.8, 1.15) * (isNear ? 1 : 1.15));
}

export function poplar(chance, color) {
    return group(trunk(0.025, 0.1), ball(color, false).scale(0.1, 0.25, 0.1).up(0.28)).scale(chance.range(0.85, 1.15));
}

export function bush(chance, colors) {
    return tuft(chance.pick(colors)).scale(chance.range(0.055, 0.09));
}

export function topiary(color, pot) {
    return group(cylinder(0.03, 0.04, pot, { sides: 5, top: 0.04, caps: false }), tuft(color).scale(0.048).up(0.035));
}

/** A clump of blooms of one of the colours. */
export function flowers(chance, colors, radius = 0.09, count = 6) {
    const bloom = lathe([[0.028, 0.02], [0, 0.045]], chance.pick(colors), { sides: 4, caps: false });
    return group(
        times(count, (index) => {
            const [x, z] = polar(radius * Math.sqrt((index + 0.3) / count), index * 137.5);
            return bloom.move(x, 0, z);
        }),
    );
}

/** Folded leaves that arch out from the origin. */
const fronds = remembered((color, count) => {
    const [root, ridge, tip] = [[0, 0, 0], [0, 0.36, 0.5], [0, -0.16, 1]];
    const half = faces([
        [root, ridge, [0.2, 0.2, 0.52]],
        [ridge, tip, [0.2, 0.2, 0.52]],
    ]);
    const leaf = half.mirror('x').paint(([, , out]) => mix(darken(color, 0.18), lighten(color, 0.22), out));
    return leaf.repeat(count, (shape, index) => shape.turnX(index % 2 ? 14 : -12).turnY((360 * index) / count));
});

export function palm(chance, isNear, height = 0.6) {
    const top = [chance.range(0.02, 0.1), height * chance.range(0.8, 1.2), 0];
    const spine = isNear ? [[0, 0, 0], [top[0] * 0.25, top[1] / 2, 0], top] : [[0, 0, 0], top];
    const stem = tube(spine, (way) => 0.028 - way * 0.012, '#B98A5A', { sides: 4 });
    const crown = fronds(chance.pick(['#3CC45E', '#5FD04F', '#2FB86E']), isNear ? 8 : 6).scale(
        chance.range(0.21, 0.26),
    );
    return group(stem, crown.move(...top));
}

export function fern(chance, colors) {
    return fronds(chance.pick(colors), 6).scale(0.13, 0.24, 0.13).up(0.04).scale(chance.range(0.8, 1.3));
}

const firShape = remembered((color, isNear, snow) => {
    const sides = isNear ? 7 : 5;
    const tier = (radius, y, height) =>
        group(
            lathe(
                [
                    [radius, y],
                    [radius * 0.78, y + height * 0.22],
                ],
                color,
                { sides, caps: false },
            ),
            lathe(
                [
                    [radius * 0.78, y + height * 0.22],
                    [0, y + height],
                ],
                snow,
                { sides, caps: false },
            ),
        );
    if (!isNear) return group(tier(0.19, 0.02, 0.36), tier(0.13, 0.25, 0.32).turnY(30));
    return group(trunk(0.03, 0.08), tier(0.19, 0.06, 0.27), tier(0.135, 0.2, 0.24).turnY(25), tier(0.085, 0.34, 0.22));
});

export function snowyFir(chance, isNear) {
    const color = chance.pick(['#1F8A62', '#2A9D68', '#17755C']);
    return firShape(color, isNear, chance.chance(0.62) ? '#F7FBFF' : lighten(color, 0.14)).scale(
        chance.range(0.75, 1.25),
    );
}
