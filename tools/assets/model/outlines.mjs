// Lists of points: flat outlines for `extrude`, `slab` and `polygon`, and paths for `tube` and `ribbon`.
import { CatmullRomCurve3, MathUtils, Vector3 } from 'three';

export function times(count, make) {
    return Array.from({ length: count }, (_, index) => make(index));
}

/** The point at an angle, anticlockwise from the first axis. */
export function polar(radius, degrees) {
    const angle = MathUtils.degToRad(degrees);
    return [radius * Math.cos(angle), radius * Math.sin(angle)];
}

export function shift(points, ...offset) {
    return points.map((point) => point.map((part, axis) => part + (offset[axis] ?? 0)));
}

export function arc(radius, fromDegrees, toDegrees, steps = 8) {
    return times(steps + 1, (step) => polar(radius, MathUtils.lerp(fromDegrees, toDegrees, step / steps)));
}

export function circle(radius, sides = 24) {
    return arc(radius, 0, 360, sides).slice(0, -1);
}

/** Centred on the origin. */
export function rectangle(width, height, radius = 0, steps = 4) {
    const [x, y] = [width / 2 - radius, height / 2 - radius];
    const corners = [[x, y], [-x, y], [-x, -y], [x, -y]];
    if (radius === 0) return corners;
    return corners.flatMap((corner, index) => shift(arc(radius, index * 90, index * 90 + 90, steps), ...corner));
}

/** A round-topped doorway that stands on the origin, from its right foot to its left. */
export function arch(width, height, steps = 8) {
    const radius = width / 2;
    return [[radius, 0], ...shift(arc(radius, 0, 180, steps), 0, height - radius), [-radius, 0]];
}

export function star(outerRadius, innerRadius, points = 5) {
    return times(points * 2, (index) => polar(index % 2 ? innerRadius : outerRadius, 90 + (180 * index) / points));
}

/** Evenly spaced points on a smooth curve through the given ones, which have two or three figures each. */
export function curve(points, { steps = points.length * 6, closed = false } = {}) {
    const spline = new CatmullRomCurve3(points.map((point) => new Vector3(...point)), closed);
    const sampled = spline.getSpacedPoints(steps).map((point) => point.toArray().slice(0, points[0].length));
    return closed ? sampled.slice(0, -1) : sampled;
}
