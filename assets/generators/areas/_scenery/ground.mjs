// What lies flat: the walkway under the tiles, plots, roads, water and hills.
import { along, box, circle, darken, disc, faces, group, lathe, lighten, mix, polar, polygon } from '#kit';
import { rectangle, ribbon, times } from '#kit';
import { beside, blob, closeUp, distanceTo, headingAt, stations, stretches } from './paths.mjs';
import { EDGE, isInView, KERB_HEIGHT, WALKWAY_WIDTH } from './site.mjs';

/** Heights of flat things that lie on one another. */
export const LAYER = { patch: 0.002, field: 0.004, pavement: 0.007, road: 0.01, paint: 0.013 };
export const WATER_LEVEL = -0.22;
export const ROAD_WIDTH = 0.38;
export const ALL_GROUND = [
    [EDGE.west, EDGE.south],
    [EDGE.east, EDGE.south],
    [EDGE.east, EDGE.north],
    [EDGE.west, EDGE.north],
];

export const placeAt = (shape, { at: [x, z], heading = 0 }, y = 0) => shape.turnY(heading).move(x, y, z);
export const flat = (width, depth, color) => polygon(rectangle(width, depth), color);

/** Faces from one line of [x, y, z] to another on its right, as seen from their front. */
export function band(left, right, color) {
    return faces(
        times(left.length - 1, (at) => [left[at], left[at + 1], right[at + 1], right[at]]),
        color,
    );
}

export const raised = (path, y) => path.map(([x, z]) => [x, y, z]);

/** A bar of rectangular section along a path: a kerb, a hedge, a parapet, a deck. */
export function wall(path, width, bottom, top, color, { closed = false, sides = color } = {}) {
    const edges = [-width / 2, width / 2].map((offset) => beside(path, offset, closed));
    const [left, right] = closed ? edges.map(closeUp) : edges;
    const end = (a, b) => band(raised([a, b], top), raised([a, b], bottom), sides);
    return group(
        band(raised(left, top), raised(right, top), color),
        band(raised(left, bottom), raised(left, top), sides),
        band(raised(right, top), raised(right, bottom), sides),
        !closed && [end(left[0], right[0]), end(right.at(-1), left.at(-1))],
    );
}

/** The paved loop that the tiles lie on, with kerbstones of two tones. */
export function walkway(area, { paving, kerb }) {
    const { loop } = area;
    const inner = WALKWAY_WIDTH - 0.12;
    const kerbstones = [-1, 1].map((side) => {
        const line = closeUp(beside(loop, (side * (inner + 0.06)) / 2, true));
        const [left, right] = [-0.03, 0.03].map((offset) =>
            raised(closeUp(beside(line.slice(1), offset, true)), KERB_HEIGHT),
        );
        const tone = (index) => (index % 2 ? kerb : lighten(kerb, 0.35));
        return times(loop.length, (at) => band(left.slice(at, at + 2), right.slice(at, at + 2), tone(at)));
    });
    const sides = wall(loop, WALKWAY_WIDTH, -0.04, KERB_HEIGHT, darken(kerb, 0.12), { closed: true });
    return group(
        ribbon(loop, inner, paving, { closed: true }).up(KERB_HEIGHT),
        kerbstones,
        sides.filter((_, [, up]) => up < 0.5),
    );
}

/** A round terrace for each landmark, inlaid with a compass rose that the landmark will cover. */
export function plots(area, { paving, kerb, inlay, accents }, ornament) {
    return area.landmarks.map(({ plot: { at, radius } }, index) => {
        const accent = accents[index % accents.length];
        const ring = (outer, inner, color) => polygon(circle(outer, 32), color, { holes: [circle(inner, 32)] });
        const point = (length, color) => {
            const [tip, waist] = [[0, length], polar(radius * 0.13, 45)];
            const half = polygon([[0, 0], waist, tip], color);
            return group(half, half.flip('x').color(lighten(color, 0.4))).around(4);
        };
        const rim = lathe(
            [
                [radius + 0.02, -0.3],
                [radius + 0.02, 0],
                [radius, KERB_HEIGHT],
            ],
            kerb,
            { sides: 32, caps: false },
        );
        const top = group(
            ring(radius, radius - 0.06, lighten(kerb, 0.3)),
            ring(radius - 0.06, radius * 0.66, paving),
            ring(radius * 0.66, radius * 0.62, accent),
            disc(radius * 0.62, inlay, { sides: 32 }),
            point(radius * 0.42, kerb)
                .turnY(45)
                .up(0.001),
            point(radius * 0.6, accent).up(0.002),
            flat(0.05, 0.05, kerb)
                .turnY(45)
                .around(16, radius * 0.79)
                .up(0.001),
            ornament.around(6, radius - 0.03).turnY(30),
        );
        return placeAt(group(rim.turnY(180 / 32), top.up(KERB_HEIGHT)), { at });
    });
}

/** A street between pavements, with a dashed line. */
export function road(site, path, { pavement, asphalt, line = '#FFFFFF', width = ROAD_WIDTH, closed = false }) {
    const whole = closed ? closeUp(path) : path;
    const dashes = stations(whole, 0.36).filter(({ at }) => line && isInView(at));
    const ends = closed ? [] : [path[0], path.at(-1)];
    const turningCircle = group(
        disc(width / 2 + 0.12, pavement).up(LAYER.pavement),
        disc(width / 2, asphalt).up(LAYER.road),
    );
    site.reserve(whole, width + 0.06);
    site.add(
        ribbon(path, width + 0.24, pavement, { closed }).up(LAYER.pavement),
        ribbon(path, width, asphalt, { closed }).up(LAYER.road),
        ends.map((at) => placeAt(turningCircle, { at })),
        dashes.map((station) => placeAt(flat(0.02, 0.14, line), station, LAYER.paint)),
    );
}

export function zebra(station) {
    return placeAt(flat(0.035, 0.16, '#FFFFFF').row(5, [0.07, 0, 0]), station, LAYER.paint + 0.002);
}

/** Vehicles standing in both lanes of a street, for streets that no mover uses. */
export function traffic(site, path, spacing, make, y = LAYER.road) {
    const { chance } = site;
    for (const { at, heading } of stations(path, spacing).filter(({ at }) => isInView(at) && chance.chance(0.7))) {
        const vehicle = make(chance).move(0.095, 0, chance.range(-0.2, 0.2));
        site.add(placeAt(vehicle, { at, heading: heading + chance.pick([0, 180]) }, y));
    }
}

/** Blots of other tones on the ground, wherever `where` holds. */
export function patches(site, count, colors, where = () => true) {
    const { chance } = site;
    const spots = times(count, () => [chance.range(-7, 7), chance.range(-9, 12)]).filter(where);
    const patch = (at, index) => polygon(blob(at, chance.range(0.2, 0.45), chance, 10), colors[index % colors.length]);
    site.add(spots.map((at, index) => patch(at, index).up(LAYER.patch * (0.5 + (index % colors.length) * 0.5))));
}

export function glints(spots, chance, color = '#D6F4FF') {
    const glint = () => polygon([[-1, 0], [-0.2, -0.14], [1, 0], [0.2, 0.14]], color).scale(chance.range(0.05, 0.11));
    return spots.map(([x, z]) => glint().move(x, 0.004, z));
}

/** All the ground, cut by a river that crosses it from west to east between quays. */
export function riverLand(site, course, width, { ground, quay, shallow, deep }) {
    const path = [[EDGE.west, course[0][1]], ...course, [EDGE.east, course.at(-1)[1]]];
    const [north, south] = [-width / 2, width / 2].map((offset) => beside(path, offset));
    const water = [north, path, south].map((line) => raised(line, WATER_LEVEL));
    const tint = ([x, , z]) => mix(deep, shallow, Math.min(1, (distanceTo(path, [x, z]) * 2) / width));
    const spots = stations(course, 0.22).map(({ at: [x, z] }) => [x, z + site.chance.range(-0.35, 0.35) * width]);
    site.reserve(path, width + 0.1);
    site.add(
        polygon([...north, ALL_GROUND[2], ALL_GROUND[3]], ground),
        polygon([...south, ALL_GROUND[1], ALL_GROUND[0]], ground),
        group(band(water[0], water[1]), band(water[1], water[2])).paint(tint),
        band(raised(north, 0), water[0]).gradient(darken(quay, 0.2), quay),
        band(water[2], raised(south, 0), quay),
        ribbon(north, 0.04, '#E4F8FF', { offset: 0.02 }).up(WATER_LEVEL + 0.003),
        group(glints(spots, site.chance)).up(WATER_LEVEL),
        ribbon(north, 0.22, quay, { offset: -0.11 }).up(LAYER.field),
        ribbon(south, 0.22, quay, { offset: 0.11 }).up(LAYER.field),
    );
}

/** Parapets, with a `post` at each corner, wherever a way of this width crosses the river. */
export function bridges(way, width, river, riverWidth, color, post) {
    return stretches(way, (point) => distanceTo(river, point) < riverWidth / 2 + 0.2).map((span) =>
        [-1, 1].map((side) => {
            const edge = beside(span, (side * (width + 0.05)) / 2);
            const pier = box(0.11, 0.34, 0.11, color).up(WATER_LEVEL);
            const corner = group(pier, post.up(WATER_LEVEL + 0.34));
            const ends = [0, edge.length - 1].map((index) => ({ at: edge[index], heading: headingAt(edge, index) }));
            return [wall(edge, 0.05, -0.05, 0.085, color), ends.map((end) => placeAt(corner, end))];
        }),
    );
}

/** Still water in a rim, level with the ground. */
export function pond(site, outline, { rim, shallow, deep }) {
    const middle = [0, 1].map((axis) => outline.reduce((sum, point) => sum + point[axis], 0) / outline.length);
    const shore = raised(closeUp(outline), LAYER.road);
    const centre = shore.map(() => [middle[0], LAYER.road, middle[1]]);
    const isMiddle = ([x, , z]) => Math.hypot(x - middle[0], z - middle[1]) < 0.01;
    site.reserveInside(outline);
    site.add(
        band(centre, shore).paint((point) => (isMiddle(point) ? deep : shallow)),
        wall(outline, 0.05, 0, 0.025, rim, { closed: true }),
    );
}

/** A height function of round hills, each `[x, z, radius, height]`; `sharpness` above 1 makes peaks of them. */
export function hills(list, sharpness = 0) {
    const profile = (share) => (sharpness ? share ** sharpness : (1 - Math.cos(share * Math.PI)) / 2);
    const rise = ([x, z], [hx, hz, radius, height]) =>
        height * profile(Math.max(0, 1 - Math.hypot(x - hx, z - hz) / radius));
    return (point) => Math.max(...list.map((hill) => rise(point, hill)));
}

/** Facets over all the ground that `heightAt` raises, each coloured by `colorOf(height, steepness)`. */
export function terrain(heightAt, cell, chance, colorOf, { west, east, south, north } = EDGE) {
    const corner = (column, row) => {
        const x = west + (column + (row % 2) / 2 + chance.range(-0.2, 0.2)) * cell;
        const z = south + (row + chance.range(-0.2, 0.2)) * cell;
        return [x, heightAt([x, z]) - 0.01, z];
    };
    const [columns, rows] = [(east - west) / cell, (north - south) / cell].map(Math.ceil);
    const grid = times(rows + 1, (row) => times(columns + 1, (column) => corner(column, row)));
    const triangles = times(rows, (row) =>
        times(columns, (column) => {
            const [[a, b], [c, d]] = [grid[row], grid[row + 1]].map((line) => line.slice(column, column + 2));
            return row % 2
                ? [
                      [a, c, d],
                      [a, d, b],
                  ]
                : [
                      [a, c, b],
                      [b, c, d],
                  ];
        }),
    ).flat(2);
    const facet = (triangle) => {
        const heights = triangle.map(([, y]) => y);
        const [low, high] = [Math.min(...heights), Math.max(...heights)];
        return high > 0 && faces([triangle], colorOf((low + high) / 2, (high - low) / cell));
    };
    return group(triangles.map(facet));
}

/** A range of hills along X, for the back of a picture. */
export function range(chance, reach, { height, sharpness, colorOf }) {
    const summit = (index) => [
        reach * (index / 3 - 1) + chance.range(-0.4, 0.4),
        1,
        2.2,
        height * chance.range(0.6, 1),
    ];
    const bounds = { west: -reach - 2, east: reach + 2, south: -1.5, north: 1.6 };
    return terrain(hills(times(7, summit), sharpness), 0.4, chance, colorOf, bounds);
}

/** Copies of a shape about `spacing` apart along a path. */
export function every(path, spacing, shape) {
    return along(
        stations(path, spacing).map(({ at }) => at),
        shape,
    );
}
