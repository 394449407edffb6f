// An airliner of about one unit, round its middle, that heads for +Z.
import { cylinder, extrude, group, lathe, panel, slab, sphere } from '#kit';

const alongZ = (shape) => shape.turnX(90);

const fuselage = alongZ(
    lathe([[0, -0.52], [0.04, -0.48], [0.1, -0.2], [0.115, 0], [0.115, 0.28], [0.095, 0.4], [0.05, 0.48], [0, 0.5]], 'white', { sides: 12 }).smooth(60),
).paint(([, y]) => (y < -0.04 ? 'blue' : 'white'));

function wings(span, chord, sweep) {
    const outline = [[0, chord / 2], [span, -sweep], [span, -sweep - chord * 0.35], [0, -chord / 2]];
    return slab(outline, 0.025, 'red').turnZ(7).mirror('x');
}

const fin = extrude([[0.24, 0.04], [0.44, 0.32], [0.54, 0.32], [0.48, 0.02]], 0.028, 'red').turnY(90);
const engine = alongZ(cylinder(0.045, 0.15, 'gold', { sides: 8 }).smooth(60)).move(0.24, -0.065, 0.02);
const windows = panel(0.035, 0.035, 'ink').row(6, [0.075, 0, 0]).turnX(24).turnY(-90).move(0.108, 0.048, 0.08);
const cockpit = sphere(0.075, 'ink-light', { sides: 8, rings: 6 }).scale(1, 0.7, 1).move(0, 0.05, 0.36);

export default group(
    fuselage,
    wings(0.56, 0.3, 0.08).move(0, -0.04, 0.06),
    wings(0.22, 0.14, 0.05).move(0, 0.01, -0.4),
    fin,
    group(engine, windows).mirror('x'),
    cockpit,
).material({ glossy: true });
