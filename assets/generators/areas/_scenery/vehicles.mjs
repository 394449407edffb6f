// Everything here stands on the origin and drives towards +Z.
import { box, group, panel, slab } from '#kit';
import { onWalls, roundPanel, spread } from './building_parts.mjs';
import { BRIGHT } from './props.mjs';

const GLASS = '#BFE8FF';
const DARK_GLASS = '#35507F';

function wheels(width, base) {
    return roundPanel(0.026, '#2B3350', 6)
        .turnY(90)
        .move(-width / 2 - 0.003, 0.026, base / 2)
        .mirror('xz');
}

export function car(color) {
    const cabin = box(0.105, 0.045, 0.14, GLASS, { top: [0.09, 0.09] }).filter((_, [, up]) => Math.abs(up) < 0.9);
    const roof = panel(0.09, 0.09, color).turnX(90).up(0.045);
    return group(
        box(0.115, 0.05, 0.23, color).up(0.016),
        group(cabin, roof).move(0, 0.066, -0.015),
        wheels(0.115, 0.14),
    );
}

export const anyCar = (chance) => car(chance.pick([...BRIGHT, '#FFFFFF']));

/** The body of a bus, a tram or a train. */
export function carriage(length, color, roof = '#FFFFFF') {
    const windows = onWalls(0.14, length, (side) =>
        spread(panel(side > 0.2 ? 0.06 : 0.11, 0.05, DARK_GLASS), side - 0.03, 0.085),
    );
    return group(
        box(0.14, 0.125, length, color),
        windows.up(0.085),
        box(0.14, 0.02, length, roof, { top: [0.1, length - 0.04] }).up(0.125),
    );
}

export function bus(color) {
    return group(carriage(0.42, color).up(0.018), wheels(0.14, 0.26));
}

export function hull(width, length, height, color, deck) {
    const [x, z] = [width / 2, length / 2];
    const outline = [
        [x * 0.8, -z],
        [x, -z * 0.6],
        [x, z * 0.45],
        [x * 0.6, z * 0.8],
        [0, z],
    ];
    const whole = [
        ...outline,
        ...outline
            .slice(0, -1)
            .map(([px, pz]) => [-px, pz])
            .reverse(),
    ];
    const wake = slab(whole, 0.005, '#E4F8FF')
        .scale(1.25, 1, 1.12)
        .move(0, 0, -length * 0.04);
    return group(wake, slab(whole, height, color), slab(whole, 0.004, deck).scale(0.82, 1, 0.9).up(height));
}
