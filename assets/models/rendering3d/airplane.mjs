// A plump two-seater that heads for +X. The propeller turns about the X axis.
import { beam, cylinder, dome, extrude, group, lathe, rectangle, roundedBox, sphere, torus, tube } from '#kit';

const FOX = '#F98A3C';
const alongX = (shape) => shape.turnZ(-90);
const round = (radius, color) => sphere(radius, color, { sides: 14, rings: 10 });

const fuselage = alongX(
    lathe(
        [[0, -1.02], [0.08, -0.98], [0.15, -0.7], [0.27, -0.3], [0.35, 0.05], [0.37, 0.35], [0.35, 0.56]],
        'red',
        { sides: 20 },
    ).smooth(60),
).paint((point) => (point[1] < -0.2 ? 'red-dark' : 'red'));

const cowling = alongX(
    lathe([[0.37, 0.54], [0.38, 0.64], [0.33, 0.77], [0.22, 0.82], [0, 0.82]], 'white', { sides: 20 }).smooth(60),
);

function wing(span, chord, thickness) {
    const blade = (length, width, color, extra) =>
        extrude(rectangle(width, length, width * 0.48), thickness + extra, color, { bevel: thickness * 0.4 }).turnX(90);
    const stripe = roundedBox(chord * 1.08, thickness * 1.3, span * 0.06, 'white', { radius: thickness * 0.55 });
    return group(blade(span, chord, 'gold', 0).smooth(50), stripe.centered().move(0, 0, span * 0.33).mirror('z'));
}

const fin = extrude([[-1.04, 0], [-1.1, 0.42], [-1.04, 0.52], [-0.9, 0.52], [-0.8, 0.42], [-0.58, 0.1]], 0.07, 'gold', {
    bevel: 0.03,
}).smooth(50);

const wheel = group(
    torus(0.1, 0.055, 'ink', { sides: 8, steps: 14 }).smooth(80).turnX(90),
    round(0.075, 'white').scale(1, 1, 0.8),
).move(0.36, -0.56, 0.3);
const gear = group(wheel, beam([0.3, -0.25, 0.16], [0.36, -0.54, 0.25], 0.05, 'mist')).mirror('z');

/** A fox in goggles, who looks along +X. */
const pilot = group(
    round(0.23, FOX),
    round(0.13, 'white').scale(1.25, 0.75, 1.25).move(0.14, -0.08, 0),
    round(0.042, 'ink').move(0.3, -0.045, 0),
    lathe([[0.095, 0], [0.06, 0.11], [0, 0.2]], FOX, { sides: 8 }).smooth(60).turnX(22).move(-0.02, 0.16, 0.11).mirror('z'),
    group(
        alongX(torus(0.068, 0.022, 'ink', { sides: 6, steps: 12 }).smooth(80)),
        alongX(dome(0.068, '#DDF4FF', { height: 0.025 })),
        round(0.03, 'ink').move(0.016, 0, 0),
    ).turnY(-24).move(0.2, 0.06, 0.09).mirror('z'),
    torus(0.16, 0.055, 'teal', { sides: 6, steps: 12 }).smooth(80).up(-0.19),
).turnY(38);

const scarf = tube([[-0.2, 0.38, -0.06], [-0.36, 0.45, -0.08], [-0.5, 0.42, -0.08], [-0.64, 0.5, -0.08]], (t) => 0.05 - t * 0.02, 'teal');
const roundel = group(cylinder(0.13, 0.02, 'white', { sides: 16 }), cylinder(0.07, 0.03, 'blue', { sides: 16 }));

const propeller = group(
    round(0.1, 'ink').scale(0.25, 3, 0.75).turnY(18).up(0.28).repeat(3, (blade, i) => blade.turnX(i * 120)),
    alongX(dome(0.12, 'gold', { height: 0.16 }).smooth(80)),
).move(0.85, 0, 0);

export default [
    group(fuselage, cowling, fin, gear).material({ glossy: true }),
    wing(2.2, 0.58, 0.08).move(0.2, -0.13, 0),
    wing(0.9, 0.3, 0.05).move(-0.86, 0.04, 0),
    roundel.turnX(-90).turnY(16).move(-0.36, 0.03, -0.235),
    torus(0.22, 0.04, '#8A5232', { sides: 6, steps: 14 }).smooth(80).move(-0.02, 0.32, 0),
    pilot.move(-0.02, 0.56, 0),
    scarf.smooth(80),
    propeller.part('Propeller'),
];
