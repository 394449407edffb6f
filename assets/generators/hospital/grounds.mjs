// The hospital's scene: its forecourt in the south, a park, and 15 units north the beach to which a win leads.
import { box, cylinder, disc, gableRoof, group, panel, polygon, rectangle, ribbon, roundedBox, shift, sphere, times, torus } from '#kit';
import { awning, block, onWalls, roundPanel, spread } from '../areas/_scenery/building_parts.mjs';
import { flat, glints, LAYER, patches, pond, road, zebra } from '../areas/_scenery/ground.mjs';
import { blob, smoothPath } from '../areas/_scenery/paths.mjs';
import { bush, flowers, palm, roundTree, topiary } from '../areas/_scenery/plants.mjs';
import { balloon, bench, BRIGHT, fountain, parasol, person, post, stall, streetLamp } from '../areas/_scenery/props.mjs';
import { Site } from '../areas/_scenery/site.mjs';
import { car } from '../areas/_scenery/vehicles.mjs';

const FORECOURT = [0, -6.1];
const HOSPITAL = [0, -3.2];
// The patient and the staff on the forecourt stand at 1.4 and 1.15 times their size, and could walk in at the door.
const HOSPITAL_SCALE = 1.6;
const DOOR = { width: 0.26, height: 0.62 };
const WAY_OUT = smoothPath([[0, -2.4], [0.5, 0.5], [-0.6, 3.5], [0.4, 6.5], [0, 9.2]]);
const SHORE = 9.3;
const SEA = 11.6;
const REACH = 12;

const GLASS = '#7FD0FF';
const PAVING = '#FFF1D6';
const LEAVES = ['#3FB65A', '#6CC24A', '#2FA36B', '#FF9FC6'];

const ball = (radius, color) => sphere(radius, color, { sides: 10, rings: 7 });
const plus = (size, color) => group(panel(size, size / 3, color), panel(size / 3, size, color));
const emblem = (radius) => group(roundPanel(radius, 'green', 20), plus(radius * 1.3, 'white').move(0, 0, -0.005));

function ward(width, floors, depth, color, trim) {
    const height = floors * 0.36 + 0.08;
    const window = group(panel(0.22, 0.22, 'white'), panel(0.18, 0.18, GLASS).move(0, 0, -0.003));
    const windows = onWalls(width, depth, (length) => spread(window, length - 0.08, 0.3).repeat(floors, [0, 0.36, 0]));
    return group(
        block(width, height, depth, color),
        windows.up(0.24),
        box(width + 0.03, 0.03, depth + 0.03, trim).repeat(floors - 1, [0, 0.36, 0]).up(0.405),
        box(width + 0.1, 0.08, depth + 0.1, trim).up(height),
        flat(width - 0.06, depth - 0.06, 'mist').up(height + 0.082),
    );
}

function hospital() {
    const helipad = group(disc(0.52, 'gold', { sides: 24 }), disc(0.46, 'muted', { sides: 24 }).up(0.003));
    const doors = panel(DOOR.width, DOOR.height, 'blue').part('Door').row(2, [DOOR.width + 0.02, 0, 0]);
    const porch = group(
        block(0.84, DOOR.height + 0.1, 0.26, 'white'),
        doors.move(0, DOOR.height / 2, -0.135),
        awning(0.94, 'red', 9, 0.2).move(0, DOOR.height + 0.11, -0.13),
    );
    const sign = group(cylinder(0.3, 0.06, 'white', { sides: 20 }).turnX(90), emblem(0.25).move(0, 0, -0.07));
    const floors = 3;
    return group(
        ward(1.3, floors, 1.25, '#FFFFFF', 'red'),
        group(ward(1.05, 2, 0.95, '#CFF3EE', 'teal'), box(0.26, 0.12, 0.2, 'white').move(0.1, 0.88, 0.1)).move(1.17, 0, 0).mirror('x'),
        helipad.up(floors * 0.36 + 0.166),
        porch.move(0, 0, -0.74),
        sign.move(0, 1.06, -0.66),
    );
}

function ambulance() {
    const wheel = cylinder(0.075, 0.05, 'ink', { sides: 10 }).turnX(90);
    return group(
        roundedBox(0.56, 0.36, 0.36, 'white', { radius: 0.04, steps: 1 }).move(0.1, 0.06, 0),
        roundedBox(0.3, 0.28, 0.34, 'white', { radius: 0.06, steps: 1 }).move(-0.27, 0.06, 0),
        box(0.15, 0.09, 0.35, GLASS).move(-0.3, 0.21, 0),
        box(0.8, 0.045, 0.37, 'red').move(-0.02, 0.13, 0),
        emblem(0.085).move(0.12, 0.29, -0.185),
        box(0.07, 0.05, 0.24, 'blue').move(-0.1, 0.42, 0),
        wheel.row(2, [0.5, 0, 0]).move(-0.03, 0.075, -0.195).mirror('z'),
    );
}

function helicopter() {
    return [
        ball(0.2, 'gold').scale(1.35, 0.9, 0.9).up(0.24),
        ball(0.14, GLASS).scale(1.2, 0.9, 1.05).move(-0.13, 0.27, 0),
        box(0.42, 0.06, 0.05, 'gold').move(0.4, 0.26, 0),
        box(0.08, 0.2, 0.03, 'red').move(0.6, 0.26, 0),
        group(box(0.44, 0.025, 0.03, 'ink'), post(0.012, 0.14, 'ink').row(2, [0.2, 0, 0])).move(0, 0, 0.12).mirror('z'),
        group(box(1, 0.012, 0.06, 'red').repeat(2, (blade, i) => blade.turnY(i * 90)), ball(0.035, 'ink')).up(0.44).part('Rotor'),
    ];
}

/** Stands on the origin; one who has fainted has crosses for eyes and the arms flung out. */
function medic(coat, skin, hasFainted) {
    const eye = hasFainted ? plus(0.04, 'ink').turnZ(45) : ball(0.014, 'ink');
    const limb = (length, color, tip) => group(cylinder(0.028, length, color, { sides: 6 }).up(-length), ball(0.034, tip).up(-length));
    return group(
        limb(0.13, 'muted', 'ink').turnZ(hasFainted ? 25 : 0).move(0.045, 0.16, 0).mirror('x'),
        cylinder(0.11, 0.22, coat, { sides: 10, top: 0.07 }).up(0.13),
        limb(0.14, coat, skin).turnZ(hasFainted ? 115 : 25).move(0.075, 0.32, 0).mirror('x'),
        ball(0.1, skin).up(0.43),
        eye.move(0.038, 0.45, -0.096).mirror('x'),
        cylinder(0.075, 0.06, 'white', { sides: 10, top: 0.088 }).up(0.495),
        plus(0.045, 'green').move(0, 0.525, -0.088),
    ).smooth(60);
}

function forecourt(site) {
    const [x, z] = FORECOURT;
    const yard = shift(rectangle(3.9, 4.9, 0.5), x, z + 1.2);
    site.reserveInside(yard);
    site.add(
        polygon(yard, PAVING).up(LAYER.field),
        [[1.12, '#8FE3D6'], [0.98, 'white'], [0.9, '#FFD9D2']].map(([radius, color], ring) =>
            disc(radius, color, { sides: 32 }).move(x, LAYER.pavement + ring * 0.003, z)),
    );
    road(site, [[-REACH, -7.75], [0, -7.75], [REACH, -7.75]], { pavement: '#E6E9F5', asphalt: '#7C86AE', width: 0.6 });
    site.add(zebra({ at: [0, -7.75], heading: 90 }).up(0.002));
    site.put(hospital().scale(HOSPITAL_SCALE), HOSPITAL);
    site.put(ambulance(), [1.6, -4.78], -14);
    site.put(car('blue').scale(1.7), [-1.15, -7.62], 90);
    site.put(car('pink').scale(1.7), [1.9, -7.88], -90);
    site.put(bench().scale(2), [-2.3, -4.6]);
    site.put(fountain().scale(1.1), [-1.35, -4.95]);
    for (const side of [-1, 1]) {
        site.put(topiary(LEAVES[0], 'orange').scale(2), [side * 0.95, -4.85]);
        site.put(streetLamp().scale(2), [side * 1.25, -7.15]);
    }
}

function beach(site) {
    const { chance } = site;
    const beyond = (z, color, y) =>
        polygon([...times(49, (i) => [i / 2 - REACH, z + 0.14 * Math.sin(i * 0.9)]), [REACH, 26], [-REACH, 26]], color).up(y);
    const isSand = ([x, z]) => Math.abs(x) < 3.4 && z > SHORE + 0.3 && z < SEA - 0.3;
    const waters = [[0, '#FFFFFF'], [0.12, '#86ECE6'], [0.7, '#52D6EA'], [1.7, '#36BDF0']];
    site.add(
        beyond(SHORE, '#FFE9AE', LAYER.pavement),
        waters.map(([out, color], index) => beyond(SEA + out, color, LAYER.road + index * 0.004)),
        group(glints(times(120, () => [chance.range(-6, 6), chance.range(SEA + 0.6, 19)]), chance)).up(0.03),
    );
    site.put(stall(chance).scale(2), [-1.05, 9.9]);
    site.put(torus(0.16, 0.06, 'pink').smooth(80).up(0.04), [0.7, 12.4]);
    for (const [x, y, z, colors] of [[-1.1, 1.2, 12.6, ['red', 'white']], [1.3, 1.6, 13.6, ['purple', 'gold']]])
        site.add(balloon(colors).scale(1.6).move(x, y, z));
    site.scatter(1, () => palm(chance, true, chance.range(0.6, 0.9)), { where: isSand });
    site.scatter(0.8, () => parasol(chance.pick(BRIGHT)).scale(2), { where: isSand });
    site.scatter(0.7, () => person(chance).scale(2), { where: isSand });
}

function house(chance) {
    const [width, height] = [chance.range(0.55, 0.75), chance.range(0.45, 0.7)];
    const windows = onWalls(width, 0.5, (length) => spread(panel(0.11, 0.15, GLASS), length, 0.22).up(height - 0.18));
    const color = chance.pick(['cream', 'pink-light', 'gold-light', 'white']);
    return group(block(width, height, 0.5, color), windows, gableRoof(width + 0.08, 0.26, 0.6, chance.pick(BRIGHT)).up(height));
}

function grounds() {
    const site = new Site({ slug: 'hospital', loop: [[0, 9.4], [0, 10.6], [0.1, 10]], landmarks: [] });
    const { chance } = site;
    const isLawn = ([x, z]) => Math.abs(x) < 3.6 + Math.max(0, Math.min(z + 4, 6)) * 0.35 && z < SHORE - 0.3;
    site.add(flat(2 * REACH, 24, '#9EDB5E'), ribbon(WAY_OUT, 0.55, '#FFE9AE').up(LAYER.pavement));
    site.reserve(WAY_OUT, 0.7);
    patches(site, 260, ['#B2E36E', '#8ED154'], isLawn);
    forecourt(site);
    beach(site);
    pond(site, blob([1.3, 2.6], 0.8, chance), { rim: PAVING, shallow: '#86ECE6', deep: '#52D6EA' });
    site.scatter(1.5, house, { where: (at) => isLawn(at) && at[1] > -1.5 && at[1] < 6, turn: 15, share: 1.1 });
    site.scatter(0.75, () => roundTree(chance, true, LEAVES).scale(1.6), { where: (at) => isLawn(at) && at[1] > -7 && at[1] < SHORE - 1 });
    site.scatter(0.7, () => bush(chance, LEAVES).scale(1.5), { where: isLawn });
    site.scatter(0.55, () => flowers(chance, ['#FF4F9A', '#FFC533', '#FFFFFF'], 0.08, 4).scale(1.6), { where: isLawn });
    return site.finish();
}

export default function (build) {
    build.model('hospital/grounds', grounds());
    build.model('hospital/helicopter', helicopter());
    for (const [name, coat, skin] of [['doctor', 'white', '#C98A5B'], ['nurse', 'teal', '#FFD2AE']]) {
        build.model(`hospital/${name}`, medic(coat, skin, false));
        build.model(`hospital/${name}_fainted`, medic(coat, skin, true));
    }
}
