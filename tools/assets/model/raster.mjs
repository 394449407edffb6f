import { MathUtils, Vector3 } from 'three';

/** A view with a depth buffer. X is right, Y down, Z inwards. */
export class Raster {
    #eyeDepth;

    /**
     * @param view `yaw` in degrees round to the right of the front, `pitch` in degrees above the horizon. With a
     *     `camera`, it looks in perspective at `target` from `distance`, where it shows `across` units; without one it
     *     frames the points, with no perspective.
     */
    constructor(width, height, { yaw, pitch, margin, camera }, pointArrays) {
        this.width = width;
        this.height = height;
        this.depths = new Float32Array(width * height).fill(Infinity);

        const [turn, tilt] = [yaw, pitch].map(MathUtils.degToRad);
        this.forward = new Vector3(-Math.sin(turn) * Math.cos(tilt), -Math.sin(tilt), Math.cos(turn) * Math.cos(tilt));
        this.right = new Vector3(Math.cos(turn), 0, Math.sin(turn));
        this.down = this.right.clone().cross(this.forward);

        this.camera = camera;
        if (camera) this.#aim(camera);
        else this.#frame(pointArrays, margin);
    }

    #aim({ target, distance, across }) {
        const focus = new Vector3(...target);
        this.zoom = this.width / across;
        this.origin = [focus.dot(this.right), focus.dot(this.down)];
        this.#eyeDepth = focus.dot(this.forward) - distance;
    }

    #frame(pointArrays, margin) {
        const { width, height } = this;
        const [left, right] = extent(this.right, pointArrays);
        const [top, bottom] = extent(this.down, pointArrays);
        this.zoom = (1 - 2 * margin) * Math.min(width / (right - left), height / (bottom - top));
        this.origin = [(width - (left + right) * this.zoom) / 2, (height - (top + bottom) * this.zoom) / 2];
    }

    /** A point of the model in pixels, its depth too. In perspective that is negative in front of the camera. */
    project(point, target = new Vector3()) {
        const { zoom, origin } = this;
        const [x, y, z] = [point.dot(this.right), point.dot(this.down), point.dot(this.forward)];
        if (!this.camera) return target.set(x * zoom + origin[0], y * zoom + origin[1], z * zoom);
        const scale = (zoom * this.camera.distance) / (z - this.#eyeDepth);
        return target.set(this.width / 2 + (x - origin[0]) * scale, this.height / 2 + (y - origin[1]) * scale, -scale);
    }

    /**
     * Calls `visit(pixel, depth, a, b, c)` wherever the triangle at `offset` is nearer than the depth buffer, with the
     * weights of its corners there.
     */
    scan(positions, offset, bothSides, visit) {
        const [a, b, c] = [0, 3, 6].map((corner) => this.project(new Vector3().fromArray(positions, offset + corner)));
        const area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area === 0 || (area < 0 && !bothSides)) return;
        if (this.camera && Math.max(a.z, b.z, c.z) >= 0) return;

        const left = Math.max(0, Math.floor(Math.min(a.x, b.x, c.x)));
        const right = Math.min(this.width, Math.ceil(Math.max(a.x, b.x, c.x)));
        const top = Math.max(0, Math.floor(Math.min(a.y, b.y, c.y)));
        const bottom = Math.min(this.height, Math.ceil(Math.max(a.y, b.y, c.y)));
        for (let row = top; row < bottom; row++) {
            for (let column = left; column < right; column++) {
                // Slightly off centre, so that no sample falls exactly on an edge that two triangles share.
                const x = column + 0.5001;
                const y = row + 0.5003;
                const weightA = ((b.x - x) * (c.y - y) - (b.y - y) * (c.x - x)) / area;
                const weightB = ((c.x - x) * (a.y - y) - (c.y - y) * (a.x - x)) / area;
                const weightC = 1 - weightA - weightB;
                if (weightA < 0 || weightB < 0 || weightC < 0) continue;
                const pixel = row * this.width + column;
                const depth = weightA * a.z + weightB * b.z + weightC * c.z;
                if (depth > this.depths[pixel]) continue;
                if (!this.camera) visit(pixel, depth, weightA, weightB, weightC);
                else visit(pixel, depth, (weightA * a.z) / depth, (weightB * b.z) / depth, (weightC * c.z) / depth);
            }
        }
    }
}

/** The least and the most that the points reach along an axis. */
export function extent(axis, pointArrays) {
    let [least, most] = [Infinity, -Infinity];
    for (const points of pointArrays) {
        for (let offset = 0; offset < points.length; offset += 3) {
            const reach = points[offset] * axis.x + points[offset + 1] * axis.y + points[offset + 2] * axis.z;
            least = Math.min(least, reach);
            most = Math.max(most, reach);
        }
    }
    return [least, most];
}
