// Lines and outlines on the ground: lists of [x, z].
import { curve, polar, times } from '#kit';

export const distance = (a, b) => Math.hypot(...a.map((part, axis) => part - b[axis]));
export const between = (a, b, amount) => a.map((part, axis) => part + (b[axis] - part) * amount);

export function lengthOf(path) {
    return path.slice(1).reduce((sum, point, index) => sum + distance(path[index], point), 0);
}

/** A smooth curve through the points, with a point about every `step`. */
export function smoothPath(points, { step = 0.3, closed = false } = {}) {
    return curve(points, { steps: Math.ceil(lengthOf(closed ? [...points, points[0]] : points) / step), closed });
}

/** The way the path goes at one of its points, in degrees clockwise from north. */
export function headingAt(path, index, closed = false) {
    const count = path.length;
    const pointAt = (at) => path[closed ? (at + count) % count : Math.max(0, Math.min(count - 1, at))];
    const [from, to] = [pointAt(index - 1), pointAt(index + 1)];
    return (Math.atan2(to[0] - from[0], to.at(-1) - from.at(-1)) * 180) / Math.PI;
}

/** The parallel path, `offset` to the right. */
export function beside(path, offset, closed = false) {
    return path.map(([x, z], index) => {
        const [dx, dz] = polar(offset, -headingAt(path, index, closed));
        return [x + dx, z + dz];
    });
}

/** The point and the heading after `way` units along the path. */
export function stationAt(path, way) {
    let index = 0;
    for (; index < path.length - 2 && way > distance(path[index], path[index + 1]); index++)
        way -= distance(path[index], path[index + 1]);
    const step = path.slice(index, index + 2);
    return { at: between(...step, way / distance(...step)), heading: headingAt(step, 0) };
}

/** Stations about `spacing` apart. */
export function stations(path, spacing) {
    const length = lengthOf(path);
    const count = Math.max(1, Math.round(length / spacing));
    return times(count, (index) => stationAt(path, ((index + 0.5) * length) / count));
}

export const closeUp = (path) => [...path, path[0]];

export function distanceTo(path, point) {
    const toStep = (from, to) => {
        const along = (point[0] - from[0]) * (to[0] - from[0]) + (point[1] - from[1]) * (to[1] - from[1]);
        return distance(point, between(from, to, Math.max(0, Math.min(1, along / distance(from, to) ** 2))));
    };
    return Math.min(...path.slice(1).map((to, index) => toStep(path[index], to)));
}

export function contains(outline, [x, z]) {
    const crossed = outline.filter(([ax, az], index) => {
        const [bx, bz] = outline.at(index - 1);
        return az > z !== bz > z && x < ax + ((bx - ax) * (z - az)) / (bz - az);
    });
    return crossed.length % 2 === 1;
}

/** The unbroken stretches of a path whose points pass the test. */
export function stretches(path, test) {
    const found = [[]];
    for (const point of path) {
        if (test(point)) found.at(-1).push(point);
        else found.push([]);
    }
    return found.filter((stretch) => stretch.length > 1);
}

/** An uneven round outline. */
export function blob([x, z], radius, chance, steps = 14) {
    const corners = times(6, (index) => polar(radius * chance.range(0.75, 1.15), index * 60));
    return curve(corners, { steps, closed: true }).map(([dx, dz]) => [x + dx, z + dz]);
}
