import { Box3, Euler, MathUtils, Matrix3, Matrix4, Vector3 } from 'three';
import { mix, rgba } from '../content/palette.mjs';
import { checkKeys, ContentError } from '../core/errors.mjs';
import { creasedNormals, faceNormals, flipWinding, keepTriangles } from './triangles.mjs';
import { random } from './random.mjs';

const AXES = { x: 0, y: 1, z: 2 };
const UNNAMED_PART = 'Body';

/**
 * Coloured triangles. A shape never changes: every method gives a new one, so one shape can be placed many times.
 *
 * It is a list of pieces `{positions, normals, colors, uvs, material, part}`, whose arrays hold three corners for each
 * triangle.
 */
export class Shape {
    constructor(pieces) {
        this.pieces = pieces;
    }

    /** Flat-shaded triangles of one colour. */
    static fromTriangles(positions, color, { uvs, material = {} } = {}) {
        const corners = Float32Array.from(positions);
        if (!corners.every(Number.isFinite)) throw new ContentError('a size or point of this shape is no number');
        const normals = faceNormals(corners);
        const piece = { positions: corners, normals, uvs: uvs && Float32Array.from(uvs), material };
        return new Shape([piece]).color(color);
    }

    move(x = 0, y = 0, z = 0) {
        return this.transform(new Matrix4().makeTranslation(x, y, z));
    }

    up(y) {
        return this.move(0, y, 0);
    }

    /** Degrees about the origin, in the engine's order: Z, X, Y. */
    turn(x = 0, y = 0, z = 0) {
        const euler = new Euler(...[x, y, z].map(MathUtils.degToRad), 'YXZ');
        return this.transform(new Matrix4().makeRotationFromEuler(euler));
    }

    turnX(degrees) {
        return this.turn(degrees, 0, 0);
    }

    turnY(degrees) {
        return this.turn(0, degrees, 0);
    }

    turnZ(degrees) {
        return this.turn(0, 0, degrees);
    }

    scale(x, y = x, z = x) {
        return this.transform(new Matrix4().makeScale(x, y, z));
    }

    /** The mirror image alone. */
    flip(axis = 'x') {
        const factors = [1, 1, 1];
        factors[AXES[axis]] = -1;
        return this.scale(...factors);
    }

    /** The shape with its mirror image; "xz" gives all four. */
    mirror(axes = 'x') {
        return [...axes].reduce((shape, axis) => group(shape, shape.flip(axis)), this);
    }

    /** Copies, each one `step` ([x, y, z]) further on; or each placed by `step(shape, index)`. */
    repeat(count, step) {
        const place = Array.isArray(step) ? (shape, index) => shape.move(...step.map((part) => part * index)) : step;
        return group(Array.from({ length: count }, (_, index) => place(this, index)));
    }

    /** Like `repeat`, but centred on where the shape is. */
    row(count, step) {
        return this.repeat(count, step).move(...step.map((part) => (-part * (count - 1)) / 2));
    }

    /** Copies turned evenly round the Y axis, after moving the shape `radius` towards the viewer. */
    around(count, radius = 0) {
        return this.move(0, 0, -radius).repeat(count, (shape, index) => shape.turnY((360 * index) / count));
    }

    /** Raised or lowered until its lowest point is at the height of another shape's highest. */
    on(below) {
        return this.up(below.bounds.max[1] - this.bounds.min[1]);
    }

    grounded() {
        return this.up(-this.bounds.min[1]);
    }

    centered() {
        return this.move(...this.bounds.center.map((part) => -part));
    }

    get bounds() {
        const box = new Box3();
        for (const piece of this.pieces) box.union(new Box3().setFromArray(piece.positions));
        const [size, center] = [box.getSize(new Vector3()), box.getCenter(new Vector3())];
        return { min: box.min.toArray(), max: box.max.toArray(), size: size.toArray(), center: center.toArray() };
    }

    color(color) {
        const bytes = rgba(color);
        return this.#change(({ positions }) => ({
            colors: new Uint8Array((positions.length / 3) * 4).map((_, index) => bytes[index % 4]),
        }));
    }

    /** Colours each corner with `choose([x, y, z], normal)`. */
    paint(choose) {
        return this.#change(({ positions, normals }) => {
            const colors = new Uint8Array((positions.length / 3) * 4);
            for (let corner = 0; corner < positions.length / 3; corner++)
                colors.set(rgba(choose(triple(positions, corner), triple(normals, corner))), corner * 4);
            return { colors };
        });
    }

    gradient(from, to, axis = 'y') {
        const { min, size } = this.bounds;
        const along = AXES[axis];
        return this.paint((point) => mix(from, to, (point[along] - min[along]) / (size[along] || 1)));
    }

    flat() {
        return this.#change(({ positions }) => ({ normals: faceNormals(positions) }));
    }

    /** Rounds the shading over every edge that is blunter than `creaseDegrees`. */
    smooth(creaseDegrees = 50) {
        return this.#change(({ positions }) => ({ normals: creasedNormals(positions, creaseDegrees) }));
    }

    /** Moves each corner to `place([x, y, z])`, and shades flat. */
    warp(place) {
        return this.#change(({ positions }) => {
            const moved = new Float32Array(positions.length);
            for (let corner = 0; corner < positions.length / 3; corner++)
                moved.set(place(triple(positions, corner)), corner * 3);
            return { positions: moved };
        }).flat();
    }

    /** Shifts each corner by up to `amount`, without tearing the surface: for rocks and foliage. */
    jitter(amount, seed = 1) {
        return this.warp((point) => {
            const chance = random(`${seed} ${point.map((part) => Math.round(part * 1000))}`);
            return point.map((part) => part + chance.range(-amount, amount));
        });
    }

    /** Keeps the triangles for which `keep(middle, normal, isFlat)` holds; `isFlat` is true of panels and the like. */
    filter(keep) {
        return new Shape(this.pieces.map((piece) => keepTriangles(piece, keep)).filter(({ colors }) => colors.length));
    }

    material(settings) {
        checkKeys(settings, ['unlit', 'glossy', 'transparent', 'doubleSided'], 'a material');
        return this.#change(({ material }) => ({ material: { ...material, ...settings } }));
    }

    /** Puts whatever has no part yet into the named one. */
    part(name) {
        return this.#change(({ part }) => ({ part: part ?? name }));
    }

    transform(matrix) {
        if (!matrix.elements.every(Number.isFinite)) throw new ContentError('a move, turn or scale is no number');
        const normalMatrix = new Matrix3().getNormalMatrix(matrix);
        const isMirrored = matrix.determinant() < 0;
        return this.#change((piece) => {
            const positions = mapVectors(piece.positions, (vector) => vector.applyMatrix4(matrix));
            const normals = mapVectors(piece.normals, (vector) => vector.applyNormalMatrix(normalMatrix));
            return isMirrored ? flipWinding({ ...piece, positions, normals }) : { positions, normals };
        });
    }

    /** The pieces as the build takes them. */
    finishedPieces() {
        return this.part(UNNAMED_PART).pieces;
    }

    #change(changesTo) {
        return new Shape(this.pieces.map((piece) => ({ ...piece, ...changesTo(piece) })));
    }
}

/** Shapes, and lists of them, as one. False and null are skipped, so `hasDoor && door` works. */
export function group(...shapes) {
    const members = shapes.flat(Infinity).filter(Boolean);
    if (!members.every((member) => member instanceof Shape)) throw new ContentError('a group holds only shapes');
    return new Shape(members.flatMap((member) => member.pieces));
}

function triple(values, index) {
    return [values[index * 3], values[index * 3 + 1], values[index * 3 + 2]];
}

function mapVectors(values, change) {
    const result = new Float32Array(values.length);
    const vector = new Vector3();
    for (let offset = 0; offset < values.length; offset += 3)
        change(vector.fromArray(values, offset)).toArray(result, offset);
    return result;
}
