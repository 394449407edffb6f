// What postcards are drawn with. Each function gives SVG for a scene whose origin is the middle of the ground line,
// with y up. Solid things stand centred on (x, y) and are lit from the left.
import { darken, lighten } from '#palette';

export const shade = (color) => darken(color, 0.16);
export const tint = (color) => lighten(color, 0.3);

/** Joins drawings, also nested lists of them; leaves out `false`. */
export const all = (...parts) => parts.flat(Infinity).filter(Boolean).join('');
export const at = (x, y, scale, ...parts) => `<g transform="translate(${x} ${y}) scale(${scale})">${all(parts)}</g>`;
export const turned = (degrees, ...parts) => `<g transform="rotate(${degrees})">${all(parts)}</g>`;
export const faded = (opacity, ...parts) => `<g opacity="${opacity}">${all(parts)}</g>`;

/** Calls `draw(position, index)` for evenly spaced positions, both ends included. */
export function row(count, from, to, draw) {
    const step = count > 1 ? (to - from) / (count - 1) : 0;
    return all(Array.from({ length: count }, (_, index) => draw(from + step * index, index)));
}

export const both = (x, draw) => row(2, -x, x, draw);

export const path = (d, color) => `<path d="${d}" fill="${color}" fill-rule="evenodd"/>`;
export const line = (d, color, width = 2) =>
    `<path d="${d}" fill="none" stroke="${color}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"/>`;
export const oval = (x, y, rx, ry, color) => `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${color}"/>`;
export const disc = (x, y, radius, color) => oval(x, y, radius, radius, color);
export const slab = (x, y, width, height, color, rounding = 0) =>
    `<rect x="${x - width / 2}" y="${y}" width="${width}" height="${height}" rx="${rounding}" fill="${color}"/>`;

/** A shape that is the same on both sides. `half` is the path of its right side, from (0, 0) round to its axis. */
export function lathe(x, y, half, color) {
    const side = (scale, paint) => at(x, y, scale, path(`M0 0${half}Z`, paint));
    const overSeam = at(-0.5, 0, 1, side('0.2 1', color));
    return all(side('-1 1', color), side(1, shade(color)), side('0.45 1', color), overSeam);
}

export function box(x, y, width, height, color) {
    return all(slab(x, y, width, height, color), slab(x + width * 0.39, y, width * 0.22, height, shade(color)));
}

export const taper = (x, y, bottom, top, height, color) => lathe(x, y, `H${bottom / 2}L${top / 2} ${height}H0`, color);
export const spire = (x, y, width, height, color) => taper(x, y, width, 0, height, color);
export const dome = (x, y, radius, color, height = radius) =>
    lathe(x, y, `H${radius}A${radius} ${height} 0 0 1 0 ${height}`, color);

export function onion(x, y, radius, color) {
    return at(x, y, radius / 10, lathe(0, 0, 'H7C14 8 8 14 4 17Q1 19 0 25', color));
}

/** A roof whose eaves sweep upwards. */
export function eaves(x, y, width, height, color) {
    const half = width / 2;
    return lathe(
        x,
        y,
        `H${half - 7}Q${half} 1 ${half + 3} 8Q${half * 0.75} 5 ${Math.max(half - height * 1.5, 2)} ${height}H0`,
        color,
    );
}

export function arch(x, y, width, height, color) {
    const radius = width / 2;
    return path(`M${x - radius} ${y}v${height - radius}a${radius} ${radius} 0 0 0 ${width} 0V${y}Z`, color);
}

export function windows(x, y, width, height, color, spacing = 11) {
    const columns = Math.max(1, Math.floor(width / spacing));
    const reach = ((columns - 1) * spacing) / 2;
    const floors = Math.floor(height / (spacing + 3));
    const floor = (level) =>
        row(columns, x - reach, x + reach, (left) => slab(left, level, spacing * 0.45, spacing * 0.62, color, 1));
    return row(floors, y, y + (floors - 1) * (spacing + 3), floor);
}

/** A mountain with a lit and a shaded face, and snow on its top if a colour is given for it. */
export function peak(x, width, height, color, snow) {
    const faces = [
        path('M-50 0L-24 52L-15 64L0 100L16 70L27 56L50 0Z', color),
        path('M0 100L16 70L27 56L50 0H12L3 30L9 48L-1 72Z', shade(color)),
        snow && path('M0 100L-15 64L-9 68L-6 55L0 64L6 56L11 66L21 63.6L16 70Z', snow),
        snow && path('M0 100L-1 72L6 56L11 66L21 63.6L16 70Z', darken(snow, 0.1)),
    ];
    return at(x, 0, `${width / 100} ${height / 100}`, faces);
}

/** A volcano's sweeping cone. */
export function cone(x, width, height, color, snow) {
    const faces = [
        path('M-50 0Q-20 35 -5 100H5Q20 35 50 0Z', color),
        path('M2 100H5Q20 35 50 0H18Q7 50 2 100Z', shade(color)),
        snow &&
            path('M-5 100H5Q8.5 84 14 67L9 73L6.5 61L2.5 71L-1.5 59L-5 71L-9.5 63L-10 72L-14 67Q-8.5 84 -5 100Z', snow),
    ];
    return at(x, 0, `${width / 100} ${height / 100}`, faces);
}

export function puff(x, y, scale, color) {
    return at(x, y, scale, slab(0, 0, 84, 18, color, 9), disc(-12, 18, 16, color), disc(12, 15, 13, color));
}
