// Work on flat arrays that hold three corners for each triangle.
import { MathUtils, Triangle, Vector3 } from 'three';

const WELD_PRECISION = 1e4;

/** Each corner gets its triangle's normal; that of a triangle without area is zero. */
export function faceNormals(positions) {
    const normals = new Float32Array(positions.length);
    const triangle = new Triangle();
    const normal = new Vector3();
    for (let offset = 0; offset < positions.length; offset += 9) {
        triangle.a.fromArray(positions, offset);
        triangle.b.fromArray(positions, offset + 3);
        triangle.c.fromArray(positions, offset + 6);
        triangle.getNormal(normal);
        for (let corner = 0; corner < 3; corner++) normal.toArray(normals, offset + corner * 3);
    }
    return normals;
}

/** Each corner gets the mean of the distinct face normals that meet there within the crease angle of its own. */
export function creasedNormals(positions, creaseDegrees) {
    const normals = faceNormals(positions);
    const meeting = new Map();
    const corners = Array.from({ length: positions.length / 3 }, (_, corner) => {
        const point = positions.subarray(corner * 3, corner * 3 + 3).map((part) => Math.round(part * WELD_PRECISION));
        const key = point.join();
        if (!meeting.has(key)) meeting.set(key, []);
        const faces = meeting.get(key);
        const own = new Vector3().fromArray(normals, corner * 3);
        if (!faces.some((face) => face.distanceTo(own) < 1e-3)) faces.push(own);
        return { own, faces };
    });

    const leastCosine = Math.cos(MathUtils.degToRad(creaseDegrees));
    corners.forEach(({ own, faces }, corner) => {
        const sum = new Vector3();
        for (const face of faces) if (face.dot(own) >= leastCosine) sum.add(face);
        sum.normalize().toArray(normals, corner * 3);
    });
    return normals;
}

/** A piece's arrays with each triangle's second and third corners exchanged. */
export function flipWinding({ positions, normals, colors, uvs }) {
    const exchange = (values, size) =>
        values?.map((_, index) => values[index + [0, size, -size][Math.floor(index / size) % 3]]);
    return {
        positions: exchange(positions, 3),
        normals: exchange(normals, 3),
        colors: exchange(colors, 4),
        uvs: exchange(uvs, 2),
    };
}

/** The piece with only the triangles for which `keep(middle, normal, isFlat)` holds; `isFlat` if all face one way. */
export function keepTriangles(piece, keep) {
    const { positions } = piece;
    const facing = faceNormals(positions);
    const isFlat = facing.every((part, index) => Math.abs(part - facing[index % 3]) < 1e-3);
    const kept = [];
    for (let at = 0; at < positions.length; at += 9) {
        const middle = [at, at + 1, at + 2].map((x) => (positions[x] + positions[x + 3] + positions[x + 6]) / 3);
        if (keep(middle, facing.subarray(at, at + 3), isFlat)) kept.push(at / 9);
    }
    const pick = (values, size) =>
        values?.slice(0, kept.length * size).map((_, at) => values[kept[Math.floor(at / size)] * size + (at % size)]);
    const [normals, colors, uvs] = [pick(piece.normals, 9), pick(piece.colors, 12), pick(piece.uvs, 6)];
    return { ...piece, positions: pick(positions, 9), normals, colors, uvs };
}
