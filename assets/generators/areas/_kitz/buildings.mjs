import { beam, box, cone, cylinder, extrude, group, ico, panel, polar, sphere, star, times } from '#kit';
import { archPanel, LIFT, onWalls, spread, walls } from '../_scenery/building_parts.mjs';
import { BRIGHT, person, post } from '../_scenery/props.mjs';

export const SNOW = '#FAFCFF';
export const TIMBER = '#B8703C';
export const LAMPLIGHT = '#FFD966';
const DARK_TIMBER = '#7F4A2B';
const PAINTS = ['#FFD75E', '#FF9E8F', '#8FDCB4', '#8CC4FF', '#FFB870'];

/** Gables to the front and back, under boards with a blanket of snow that leaves their edges bare. */
export function snowyRoof(width, rise, depth, gable, { eaves = 0.06, boards = DARK_TIMBER } = {}) {
    const slope = rise / (width / 2);
    const sheet = (half, bottom, thickness, length, color) => {
        const edge = rise - half * slope + bottom;
        const top = [
            [half, edge + thickness],
            [0, rise + bottom + thickness],
            [-half, edge + thickness],
        ];
        return extrude([[-half, edge], [0, rise + bottom], [half, edge], ...top], length, color);
    };
    return group(
        extrude(
            [
                [-width / 2, 0],
                [width / 2, 0],
                [0, rise],
            ],
            depth,
            gable,
        ),
        sheet(width / 2 + eaves, 0, 0.022, depth + 2 * eaves, boards),
        sheet(width / 2 + eaves - 0.03, 0.022, 0.03, depth + 2 * eaves - 0.06, SNOW),
    );
}

export function shutteredWindow(shutters) {
    return group(panel(0.11, 0.075, shutters), panel(0.055, 0.075, LAMPLIGHT).move(0, 0, -LIFT));
}

/** Plaster below, timber above, a balcony and a broad roof. */
export function chalet(chance, isNear) {
    const [width, depth] = [chance.range(0.44, 0.6), 0.42];
    const plaster = chance.chance(0.5) ? '#FFF6E4' : chance.pick(PAINTS);
    const timber = chance.pick([TIMBER, '#CC8547', '#A55F38']);
    const storeys = chance.int(1, 2);
    const [floor, eaves] = [storeys * 0.15 + 0.03, storeys * 0.15 + 0.18];
    const window = isNear ? shutteredWindow(chance.pick(['#D9362C', '#1F9460'])) : panel(0.06, 0.075, LAMPLIGHT);
    const windows = (length) =>
        spread(window, length - 0.04, 0.16)
            .repeat(storeys + 1, [0, 0.155, 0])
            .up(0.1);
    const balcony = group(
        box(width + 0.02, 0.05, 0.06, DARK_TIMBER),
        box(width - 0.04, 0.015, 0.03, '#E8483C').move(0, 0.05, -0.015),
    );
    return group(
        walls(width, floor + 0.2, depth, plaster).up(-0.2),
        walls(width, eaves - floor, depth, timber).up(floor),
        onWalls(width, depth, windows),
        isNear && balcony.move(0, floor - 0.02, -depth / 2 - 0.03),
        snowyRoof(width, 0.15, depth, timber, { boards: chance.pick([DARK_TIMBER, '#C2452F']) }).up(eaves),
        group(box(0.06, 0.13, 0.06, '#C96A50'), isNear && box(0.075, 0.02, 0.075, SNOW).up(0.13)).move(
            width / 5,
            eaves + 0.1,
            0.06,
        ),
    );
}

export function marketHut(chance) {
    const counter = group(panel(0.17, 0.07, LAMPLIGHT).up(0.1), panel(0.2, 0.05, chance.pick(BRIGHT)).up(0.035));
    return group(
        walls(0.23, 0.15, 0.18, TIMBER),
        counter.move(0, 0, -0.09 - LIFT),
        snowyRoof(0.23, 0.08, 0.18, TIMBER, { eaves: 0.035, boards: '#D9362C' }).up(0.15),
    );
}

export function christmasTree() {
    const tiers = times(4, (index) =>
        cone(0.27 - index * 0.055, 0.26, '#1F9A5F', { sides: 8 }).up(0.06 + index * 0.14),
    );
    const bauble = (index) => {
        const [x, z] = polar(0.25 - index * 0.0095, index * 137.5);
        return ico(0.024, BRIGHT[index % 4], { detail: 0 }).move(x, 0.1 + index * 0.024, z);
    };
    const gift = (index) =>
        box(0.07, 0.06, 0.07, BRIGHT[index])
            .move(0, 0, -0.3)
            .turnY(index * 35 - 35);
    return group(tiers, times(20, bauble), times(3, gift), extrude(star(0.07, 0.032), 0.02, '#FFC533').up(0.77));
}

export function snowman(chance) {
    const ball = (radius, y) => sphere(radius, '#FFFFFF', { sides: 7, rings: 4 }).up(y);
    return group(
        ball(0.07, 0.055),
        ball(0.048, 0.15),
        cylinder(0.052, 0.02, chance.pick(BRIGHT), { sides: 6 }).up(0.108),
        cone(0.012, 0.05, '#FF8A2B', { sides: 3 }).turnX(-90).move(0, 0.15, -0.04),
        cylinder(0.032, 0.05, '#35456E', { sides: 6 }).up(0.185),
        beam([-0.12, 0.13, 0], [0.12, 0.1, 0], 0.008, DARK_TIMBER),
    );
}

export function skier(chance) {
    return group(
        person(chance).turnX(14).scale(1.15),
        box(0.015, 0.006, 0.19, chance.pick(BRIGHT)).row(2, [0.04, 0, 0]).up(0.01),
    );
}

export function slalomFlag(color) {
    return group(post(0.006, 0.15, color).row(2, [0.07, 0, 0]), box(0.07, 0.05, 0.004, color).up(0.095));
}

/** Hangs from the origin. */
export function gondola() {
    const cabin = group(
        box(0.12, 0.06, 0.14, '#E8302F', { top: [0.15, 0.17] }),
        box(0.15, 0.055, 0.17, '#BFE8FF', { top: [0.14, 0.16] }).up(0.06),
        box(0.15, 0.03, 0.17, '#E8302F', { top: [0.1, 0.12] }).up(0.115),
    );
    return group(cabin.up(-0.23), post(0.008, 0.09, '#46527E').up(-0.09), box(0.02, 0.02, 0.06, '#46527E').up(-0.01));
}

export function pylon(height, reach) {
    return group(
        cylinder(0.035, height, '#7C8AB0', { sides: 5, top: 0.02 }),
        box(reach * 2 + 0.06, 0.025, 0.035, '#46527E').up(height - 0.015),
    );
}

/** A hall for the cables, open to the front and the back. */
export function liftStation(width, height, depth) {
    const openings = archPanel(width * 0.36, height * 0.8, '#3A3358')
        .row(2, [width * 0.44, 0, 0])
        .move(0, 0.04, -depth / 2 - LIFT)
        .mirror('z');
    return group(
        walls(width, height + 0.3, depth, TIMBER).up(-0.3),
        openings,
        snowyRoof(width, 0.14, depth, '#D9362C', { boards: '#D9362C' }).up(height),
    );
}
