// The shapes that models are made of. Sizes come first, then the colour, then options.
import * as three from 'three';
import { RoundedBoxGeometry } from 'three/addons/geometries/RoundedBoxGeometry.js';
import { checkKeys } from '../core/errors.mjs';
import { circle, rectangle, times } from './outlines.mjs';
import { group, Shape } from './shape.mjs';

const { MathUtils, Vector2, Vector3 } = three;

function withDefaults(options, defaults) {
    checkKeys(options ?? {}, Object.keys(defaults), 'this shape');
    return { ...defaults, ...options };
}

/** Any geometry of the `three` package, flat-shaded. Its figures are taken as they are. */
export function fromGeometry(geometry, color = 'white') {
    const corners = geometry.index ? geometry.toNonIndexed() : geometry;
    return Shape.fromTriangles(corners.getAttribute('position').array, color);
}

/** Convex faces, each a list of [x, y, z] that runs clockwise as seen from its front. */
export function faces(list, color = 'white') {
    const fan = (face) => times(face.length - 2, (index) => [face[0], face[index + 1], face[index + 2]]);
    return Shape.fromTriangles(list.flatMap(fan).flat(2), color);
}

/** A skin over rings of equally many [x, y, z]; rings that rise run anticlockwise as seen from above. */
export function loft(rings, color, options) {
    const { caps } = withDefaults(options, { caps: true });
    const walls = rings.slice(1).flatMap((upper, level) =>
        upper.map((_, index) => {
            const [lower, next] = [rings[level], (index + 1) % upper.length];
            return [lower[index], upper[index], upper[next], lower[next]];
        }),
    );
    return faces(caps ? [...walls, rings[0], [...rings.at(-1)].reverse()] : walls, color);
}

/** A tower of rectangles, each `[width, depth, y]`, from the bottom up. */
export function stack(levels, color) {
    return loft(levels.map(([width, depth, y]) => rectangle(width, depth).map(([x, z]) => [x, y, z])), color);
}

export function box(width, height, depth, color, options) {
    const { top } = withDefaults(options, { top: [width, depth] });
    return stack([[width, depth, 0], [...top, height]], color);
}

export function roundedBox(width, height, depth, color, options) {
    const { radius, steps } = withDefaults(options, { radius: Math.min(width, height, depth) / 5, steps: 1 });
    const geometry = new RoundedBoxGeometry(width, height, depth, steps, radius).translate(0, height / 2, 0);
    const [piece] = fromGeometry(geometry, color).pieces;
    return new Shape([{ ...piece, normals: geometry.getAttribute('normal').array }]);
}

export function pyramid(width, height, depth, color) {
    return box(width, height, depth, color, { top: [0, 0] });
}

/** The ridge runs along X. `hip` draws its ends in. */
export function gableRoof(width, height, depth, color, options) {
    const { hip } = withDefaults(options, { hip: 0 });
    return box(width, height, depth, color, { top: [width - 2 * hip, 0] });
}

/** Steep sides that lean in by `inset`, under a shallow hipped top. */
export function mansardRoof(width, height, depth, color, options) {
    const { inset } = withDefaults(options, { inset: Math.min(width, depth) * 0.16 });
    const [kneeWidth, kneeDepth] = [width - 2 * inset, depth - 2 * inset];
    const ridge = [Math.max(0, kneeWidth - kneeDepth), Math.max(0, kneeDepth - kneeWidth), height];
    return stack([[width, depth, 0], [kneeWidth, kneeDepth, height * 0.75], ridge], color);
}

/** A ramp that rises away from the viewer. */
export function wedge(width, height, depth, color) {
    return gableRoof(width, height, depth, color).warp(([x, y, z]) => [x, y, y > 0 ? depth / 2 : z]);
}

/** Turns a profile of `[radius, y]`, from the bottom up, round the Y axis, with closed ends. One side faces front. */
export function lathe(profile, color, options) {
    const { sides, caps } = withDefaults(options, { sides: 12, caps: true });
    const rings = profile.map(([radius, y]) => circle(radius, sides).map(([x, z]) => [x, y, z]));
    return loft(rings, color, { caps }).turnY(90 + 180 / sides);
}

export function cylinder(radius, height, color, options) {
    const { top, ...rest } = withDefaults(options, { top: radius, sides: 12, caps: true });
    return lathe([[radius, 0], [top, height]], color, rest);
}

export function cone(radius, height, color, options) {
    return cylinder(radius, height, color, { ...options, top: 0 });
}

export function dome(radius, color, options) {
    const { sides, rings, height } = withDefaults(options, { sides: 12, rings: 4, height: radius });
    const angles = times(rings + 1, (ring) => (Math.PI / 2) * (ring / rings));
    return lathe(angles.map((angle) => [radius * Math.cos(angle), height * Math.sin(angle)]), color, { sides });
}

export function sphere(radius, color, options) {
    const { sides, rings } = withDefaults(options, { sides: 12, rings: 8 });
    return fromGeometry(new three.SphereGeometry(radius, sides, rings), color).smooth(80);
}

/** A faceted ball of 20, 80, 180... triangles. */
export function ico(radius, color, options) {
    const { detail } = withDefaults(options, { detail: 1 });
    return fromGeometry(new three.IcosahedronGeometry(radius, detail), color);
}

/** Lies flat. */
export function torus(radius, thickness, color, options) {
    const { sides, steps, degrees } = withDefaults(options, { sides: 6, steps: 16, degrees: 360 });
    const geometry = new three.TorusGeometry(radius, thickness, sides, steps, MathUtils.degToRad(degrees));
    return fromGeometry(geometry, color).turnX(90);
}

function toThreeShape(outline, holes) {
    const vectors = (points) => points.map((point) => new Vector2(...point));
    const shape = new three.Shape(vectors(outline));
    shape.holes = holes.map((hole) => new three.Path(vectors(hole)));
    return shape;
}

/** An upright outline of [x, y], given depth about Z = 0. A bevel is cut off the inside, so the size stays. */
export function extrude(outline, depth, color, options) {
    const { holes, bevel, steps } = withDefaults(options, { holes: [], bevel: 0, steps: 1 });
    const geometry = new three.ExtrudeGeometry(toThreeShape(outline, holes), {
        depth: depth - 2 * bevel,
        bevelEnabled: bevel > 0,
        bevelThickness: bevel,
        bevelSize: bevel,
        bevelOffset: -bevel,
        bevelSegments: steps,
    });
    return fromGeometry(geometry, color).move(0, 0, bevel - depth / 2);
}

/** A ground plan of [x, z], given height. */
export function slab(outline, height, color, options) {
    return extrude(outline, height, color, options).turnX(90).up(height / 2);
}

/** A ground plan of [x, z] without thickness, facing up. */
export function polygon(outline, color, options) {
    const { holes } = withDefaults(options, { holes: [] });
    return fromGeometry(new three.ShapeGeometry(toThreeShape(outline, holes)), color).flip('z').turnX(90);
}

export function disc(radius, color, options) {
    return polygon(circle(radius, withDefaults(options, { sides: 24 }).sides), color);
}

/** An upright rectangle about the origin that faces the viewer: two triangles, for windows and doors. */
export function panel(width, height, color) {
    return faces([rectangle(width, height).map(([x, y]) => [x, y, 0]).reverse()], color);
}

/** A `panel` that shows a picture. */
export function decal(key, width, height = width, options) {
    const { color, tiles, ...material } = withDefaults(options, {
        color: 'white',
        tiles: [1, 1],
        transparent: true,
        unlit: false,
        doubleSided: false,
    });
    const { positions } = panel(1, 1).pieces[0];
    const uvs = times(6, (corner) => [0.5 + positions[corner * 3], 0.5 - positions[corner * 3 + 1]]);
    const tiled = uvs.flatMap(([u, v]) => [u * tiles[0], v * tiles[1]]);
    const square = Shape.fromTriangles(positions, color, { uvs: tiled, material: { ...material, texture: key } });
    return square.scale(width, height, 1);
}

/** For each point of a path: where it is, and its direction there. */
function stations(path, closed) {
    const points = path.map((point) => new Vector3(...(point.length === 2 ? [point[0], 0, point[1]] : point)));
    const count = points.length;
    const pointAt = (index) => points[closed ? (index + count) % count : MathUtils.clamp(index, 0, count - 1)];
    const heading = (from) => pointAt(from + 1).clone().sub(pointAt(from)).normalize();
    return points.map((point, index) => ({ point, forward: heading(index - 1).add(heading(index)).normalize() }));
}

/** A flat strip along a path of [x, z] or [x, y, z], facing up: a road or a river. */
export function ribbon(path, width, color, options) {
    const { closed, offset } = withDefaults(options, { closed: false, offset: 0 });
    const edges = stations(path, closed).map(({ point, forward }) => {
        const right = new Vector3(forward.z, 0, -forward.x).normalize();
        return [-width / 2, width / 2].map((side) => point.clone().addScaledVector(right, side + offset).toArray());
    });
    if (closed) edges.push(edges[0]);
    return faces(edges.slice(1).map(([left, right], index) => [edges[index][0], left, right, edges[index][1]]), color);
}

/** A pipe along a path. The radius may be a function of the way gone, 0 to 1. */
export function tube(path, radius, color, options) {
    const { sides, closed } = withDefaults(options, { sides: 6, closed: false });
    const all = stations(path, closed);
    const across = Math.abs(all[0].forward.x) < 0.9 ? new Vector3(1, 0, 0) : new Vector3(0, 0, 1);
    const rings = all.map(({ point, forward }, index) => {
        across.projectOnPlane(forward).normalize();
        const size = typeof radius === 'function' ? radius(index / (all.length - 1)) : radius;
        return times(sides, (side) => {
            const spoke = across.clone().applyAxisAngle(forward, (-2 * Math.PI * (side + 0.5)) / sides);
            return spoke.multiplyScalar(size).add(point).toArray();
        });
    });
    return loft(closed ? [...rings, rings[0]] : rings, color, { caps: !closed });
}

/** A square bar between two points. */
export function beam(from, to, thickness, color) {
    return tube([from, to], thickness * Math.SQRT1_2, color, { sides: 4 });
}

/** Copies of a shape at each point of a path, their far side (+Z) turned the way the path goes. */
export function along(path, shape, options) {
    const { closed } = withDefaults(options, { closed: false });
    const place = ({ point, forward }) =>
        shape.turnY(MathUtils.radToDeg(Math.atan2(forward.x, forward.z))).move(...point.toArray());
    return group(stations(path, closed).map(place));
}
