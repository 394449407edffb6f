// The player's pawn, a small traveller in a sun hat. The part Bandages is worn over it.
import { box, cylinder, dome, group, lathe, roundedBox, sphere, torus } from '#kit';

const HEAD = { y: 0.43, radius: 0.125 };
const ball = (radius, color, sides = 10) => sphere(radius, color, { sides, rings: Math.round(sides * 0.7) });

/** Puts a shape that faces the front on to the head, so many degrees up and to the right. */
const onHead = (shape, up, right) => shape.move(0, 0, -HEAD.radius).turnX(up).turnY(-right).up(HEAD.y);

const body = lathe(
    [[0.15, 0], [0.165, 0.025], [0.16, 0.055], [0.125, 0.085], [0.095, 0.16], [0.07, 0.27], [0.06, 0.33]],
    'red',
    { sides: 18 },
).smooth(70);

const eye = group(ball(0.036, 'white').scale(1, 1.2, 0.45), ball(0.021, 'ink', 8).scale(1, 1.2, 0.5).move(0, 0, -0.011));
const smile = torus(0.035, 0.007, 'ink', { sides: 4, steps: 6, degrees: 180 }).turnX(90);

const hat = group(
    cylinder(0.15, 0.014, 'cream', { sides: 18 }),
    cylinder(0.094, 0.04, 'blue', { sides: 14 }),
    dome(0.09, 'cream', { height: 0.07, sides: 14 }).up(0.035),
).smooth(50);

const figure = group(
    group(body, ball(HEAD.radius, 'red', 18).up(HEAD.y)).material({ glossy: true }),
    torus(0.068, 0.026, 'gold', { sides: 6, steps: 14 }).smooth(80).up(0.3),
    onHead(eye, 24, 21).mirror('x'),
    onHead(smile, 0, 0),
    hat.up(0.085).turnX(34).up(HEAD.y),
    roundedBox(0.15, 0.15, 0.09, 'teal', { radius: 0.03, steps: 1 }).move(0, 0.13, 0.105),
);

const plaster = box(0.13, 0.036, 0.012, '#FFDDB0').centered();
const bandages = group(
    torus(0.104, 0.02, 'white', { sides: 6, steps: 14 }).smooth(80).repeat(3, (turn, i) => turn.scale(1 - i * 0.13).turnZ(i % 2 ? 12 : -9).up(0.15 + i * 0.04)),
    torus(0.126, 0.017, 'white', { sides: 6, steps: 16 }).smooth(80).turnZ(62).turnY(-28).up(HEAD.y),
    onHead(group(plaster.turnZ(40), plaster.turnZ(-40)).move(0, 0, -0.016), 24, -24),
);

export default [figure, bandages.part('Bandages')];
