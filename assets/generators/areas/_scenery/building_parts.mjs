// What houses and landmarks are put together from. Flat things face front at z = 0 until they are placed.
import { arch, box, circle, darken, faces, group, lathe, panel, polygon, times } from '#kit';
import { Vector3 } from 'three';

/** How far a flat thing floats before its wall. */
export const LIFT = 0.004;

/** A flat outline of [x, y] that faces front. */
export const upright = (outline, color) => polygon(outline, color).turnX(-90);
export const archPanel = (width, height, color, steps = 4) => upright(arch(width, height, steps), color);
export const roundPanel = (radius, color, sides = 12) => upright(circle(radius, sides), color);

export function pointedPanel(width, height, color) {
    const half = [
        [width / 2, 0],
        [width / 2, height - width * 0.8],
        [width * 0.32, height - width * 0.32],
    ];
    return upright([...half, [0, height], ...half.map(([x, y]) => [-x, y]).reverse()], color);
}

/** A box that darkens towards the ground, as walls do in soft light. */
export function block(width, height, depth, color) {
    return box(width, height, depth, color).gradient(darken(color, 0.06), color);
}

/** Walls alone, for under a roof. */
export function walls(width, height, depth, color) {
    return block(width, height, depth, color).filter((_, [, up]) => Math.abs(up) < 0.5);
}

/** As many copies as fit in `length` at about `spacing`, centred. */
export function spread(shape, length, spacing) {
    const count = Math.max(1, Math.round(length / spacing));
    return shape.row(count, [length / count, 0, 0]);
}

/** `make(length, isFront)` on each wall of a box. */
export function onWalls(width, depth, make) {
    const wall = (length, out, turn) =>
        group(make(length, turn === 0))
            .move(0, 0, -out / 2 - LIFT)
            .turnY(turn);
    return group(wall(width, depth, 0), wall(depth, width, 90), wall(width, depth, 180), wall(depth, width, 270));
}

/** A flat thing on each face of a `cylinder` with this radius and number of sides. */
export function onFaces(shape, radius, sides) {
    return shape.around(sides, radius * Math.cos(Math.PI / sides) + LIFT);
}

/** A striped canopy that slopes out from the origin. */
export function awning(width, color, stripes = 5, reach = 0.1) {
    const stripe = (index) => {
        const [left, right] = [index, index + 1].map((edge) => width * (edge / stripes - 0.5));
        const corners = [
            [left, -reach / 2, -reach],
            [left, 0, 0],
            [right, 0, 0],
            [right, -reach / 2, -reach],
        ];
        return faces([corners], index % 2 ? '#FFFFFF' : color);
    };
    return group(times(stripes, stripe));
}

export function clockFace(radius, rim = '#E9B33C') {
    const hand = (length, degrees) =>
        panel(radius * 0.16, length, '#22305C')
            .up(length / 2)
            .turnZ(degrees);
    return group(
        roundPanel(radius, rim),
        roundPanel(radius * 0.82, '#FFFFFF').move(0, 0, -0.002),
        group(hand(radius * 0.7, 0), hand(radius * 0.5, -115)).move(0, 0, -0.004),
    );
}

export function onionDome(radius, height, color, sides = 10) {
    const profile = [[0.72, 0], [1, 0.2], [0.96, 0.38], [0.62, 0.6], [0.18, 0.78], [0, 1]];
    return lathe(
        profile.map(([out, up]) => [out * radius, up * height]),
        color,
        { sides, caps: false },
    ).smooth(50);
}

export function finial(height, color = '#FFC533') {
    const profile = [[0.05, 0], [0.05, 0.3], [0.16, 0.42], [0.04, 0.55], [0, 1]];
    return lathe(profile, color, { sides: 4, caps: false }).scale(height);
}

export function cross(height, color = '#FFC533') {
    const bar = height * 0.13;
    return group(box(bar, height, bar, color), box(height * 0.55, bar, bar, color).up(height * 0.6));
}

/** Upright stripes, or with `lying` level ones from the top down, from a pole at the origin. */
export function flag(colors, height, { lying = false, width = 0.16 } = {}) {
    const [count, drop] = [colors.length, width * 0.65];
    const stripe = (color, index) =>
        lying
            ? box(width, drop / count, 0.006, color).move(width / 2, height - (drop * (index + 1)) / count, 0)
            : box(width / count, drop, 0.006, color).move((width * (index + 0.5)) / count, height - drop, 0);
    return group(box(0.012, height, 0.012, '#F3F6FD'), colors.map(stripe));
}

/** A flight that rises away from the viewer from z = 0; `colorOf(step)` colours it. */
export function stairs(width, height, depth, count, colorOf) {
    const step = (index) => box(width, (height * (index + 1)) / count, depth / count, colorOf(index));
    return group(times(count, (index) => step(index).move(0, 0, (depth * (index + 0.5)) / count)));
}

/** Flat bars on a face, whose corners run clockwise; `pairs` are their ends, as points on it. */
export function barsOn([a, b, c], pairs, width, color) {
    const vector = (from, to) => new Vector3(...to).sub(new Vector3(...from));
    const normal = vector(a, b).cross(vector(a, c)).normalize();
    const bar = ([from, to]) => {
        const side = normal
            .clone()
            .cross(vector(from, to))
            .setLength(width / 2);
        const corner = (end, way) =>
            new Vector3(...end).addScaledVector(side, way).addScaledVector(normal, LIFT).toArray();
        return [corner(from, -1), corner(to, -1), corner(to, 1), corner(from, 1)];
    };
    return faces(pairs.map(bar), color);
}
