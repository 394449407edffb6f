// Draws a model without a GPU: sunlit from the viewer's upper left, with soft shadows, on a clear background.
import { Vector3 } from 'three';
import { Bitmap } from '../art/bitmap.mjs';
import { ContentError } from '../core/errors.mjs';
import { solidTriangles } from './mesh.mjs';
import { extent, Raster } from './raster.mjs';

const OBJECT = { samples: 3, sunYawFromView: -62, sunPitch: 52, shadowMapSize: 1024 };
const SCENE = { samples: 2, sunYawFromView: -34, sunPitch: 44, shadowMapSize: 2048 };
const SUN_LIGHT = [0.44, 0.4, 0.31];
const SKY_LIGHT = [0.7, 0.72, 0.8];
const GROUND_LIGHT = [0.58, 0.55, 0.6];
const SHADOW_BLUR = 2;
const SHADOW_NORMAL_OFFSET = 4;
const GROUND_SHADOW = [0.13, 0.19, 0.36, 0.25];
const UP = new Vector3(0, 1, 0);

/**
 * @param textures a Map from picture key to Bitmap
 * @param options `width` and `height` in pixels, the view, whether a `shadow` falls on the ground, the `parts` to show.
 *     A `camera` (see `Raster`) makes it a view into a scene, which is larger and casts its shadows on itself.
 */
export function renderStill(mesh, textures, options) {
    const { width, height, yaw = 30, pitch = 25, margin = 0.04, shadow = false, parts, camera } = options;
    const missing = parts?.find((part) => !mesh.some((batch) => batch.part === part));
    if (missing) throw new ContentError(`the model has no part "${missing}"`);
    const batches = mesh.filter((batch) => !parts || parts.includes(batch.part));
    const solid = batches.filter((batch) => !batch.material.transparent);
    const blended = batches.filter((batch) => batch.material.transparent);

    const points = batches.map((batch) => batch.positions);
    const { samples, sunYawFromView, sunPitch, shadowMapSize } = camera ? SCENE : OBJECT;
    const sun = new Sun({ yaw: yaw + sunYawFromView, pitch: sunPitch }, points, solid, shadowMapSize);
    const groundShadows = shadow ? solid.map((batch) => sun.flatten(batch.positions)) : [];
    const view = { yaw, pitch, margin, camera };
    const raster = new Raster(width * samples, height * samples, view, [...points, ...groundShadows]);

    const canvas = new Canvas(raster, sun, textures);
    for (const positions of groundShadows) canvas.drawGroundShadow(positions);
    for (const batch of [...solid, ...blended]) canvas.draw(batch);
    return canvas.resolve(samples);
}

class Sun {
    #raster;
    #ground;
    #spot = new Vector3();

    constructor(direction, points, casters, mapSize) {
        const raster = new Raster(mapSize, mapSize, { ...direction, margin: 0.02 }, points);
        for (const batch of casters)
            for (const offset of solidTriangles(batch))
                raster.scan(batch.positions, offset, true, (pixel, depth) => (raster.depths[pixel] = depth));
        this.#raster = raster;
        [this.#ground] = extent(UP, points);
    }

    /** How much of the sun's light a surface catches, 0 to 1. */
    exposure(point, normal) {
        const raster = this.#raster;
        const facing = -normal.dot(raster.forward);
        if (facing <= 0) return 0;
        const lifted = this.#spot.copy(point).addScaledVector(normal, SHADOW_NORMAL_OFFSET / raster.zoom);
        const { x, y, z } = raster.project(lifted, this.#spot);
        let lit = 0;
        for (let row = Math.floor(y) - SHADOW_BLUR; row <= y + SHADOW_BLUR; row++)
            for (let column = Math.floor(x) - SHADOW_BLUR; column <= x + SHADOW_BLUR; column++)
                if (z <= raster.depths[row * raster.width + column]) lit++;
        return (facing * lit) / (2 * SHADOW_BLUR + 1) ** 2;
    }

    /** Where the points' shadows fall on the ground. */
    flatten(positions) {
        const direction = this.#raster.forward.toArray();
        return positions.map((value, index) => {
            const height = positions[index - (index % 3) + 1] - this.#ground;
            return value - (direction[index % 3] * height) / direction[1];
        });
    }
}

/** Premultiplied samples, several each way for every pixel of the result. */
class Canvas {
    #raster;
    #sun;
    #textures;
    #samples;

    constructor(raster, sun, textures) {
        this.#raster = raster;
        this.#sun = sun;
        this.#textures = textures;
        this.#samples = new Float32Array(raster.width * raster.height * 4);
    }

    drawGroundShadow(positions) {
        const opacity = GROUND_SHADOW[3];
        const color = GROUND_SHADOW.map((value, channel) => (channel < 3 ? value * opacity : value));
        for (const offset of solidTriangles({ positions }))
            this.#raster.scan(positions, offset, true, (pixel) => this.#samples.set(color, pixel * 4));
    }

    draw(batch) {
        const { positions, normals, colors, uvs, material } = batch;
        const texture = this.#textures.get(material.texture);
        const [point, normal, color] = [new Vector3(), new Vector3(), new Float32Array(4)];
        for (const offset of solidTriangles(batch)) {
            this.#raster.scan(positions, offset, material.doubleSided, (pixel, depth, a, b, c) => {
                const blend = (values, size, part) => {
                    const first = (offset / 3) * size + part;
                    return values[first] * a + values[first + size] * b + values[first + 2 * size] * c;
                };
                for (let channel = 0; channel < 4; channel++) color[channel] = blend(colors, 4, channel) / 255;
                if (texture) multiplyByTexel(color, texture, blend(uvs, 2, 0), blend(uvs, 2, 1));
                if (!material.unlit) {
                    point.set(blend(positions, 3, 0), blend(positions, 3, 1), blend(positions, 3, 2));
                    normal.set(blend(normals, 3, 0), blend(normals, 3, 1), blend(normals, 3, 2)).normalize();
                    if (material.doubleSided && normal.dot(this.#raster.forward) > 0) normal.negate();
                    this.#light(color, point, normal);
                }
                if (!material.transparent) this.#raster.depths[pixel] = depth;
                this.#cover(pixel, color, material.transparent ? color[3] : 1);
            });
        }
    }

    resolve(samples) {
        const [width, height] = [this.#raster.width / samples, this.#raster.height / samples];
        const sums = new Float32Array(width * height * 4);
        for (let row = 0, from = 0; row < this.#raster.height; row++) {
            for (let column = 0; column < this.#raster.width; column++) {
                const to = (Math.floor(row / samples) * width + Math.floor(column / samples)) * 4;
                for (let channel = 0; channel < 4; channel++) sums[to + channel] += this.#samples[from++];
            }
        }
        return Bitmap.fromPremultiplied(width, height, sums.map((sum) => Math.round((sum * 255) / samples ** 2)));
    }

    #light(color, point, normal) {
        const exposure = this.#sun.exposure(point, normal);
        const openness = (normal.y + 1) / 2;
        for (let channel = 0; channel < 3; channel++) {
            const ambient = GROUND_LIGHT[channel] + (SKY_LIGHT[channel] - GROUND_LIGHT[channel]) * openness;
            color[channel] = Math.min(1, color[channel] * (ambient + SUN_LIGHT[channel] * exposure));
        }
    }

    #cover(pixel, color, opacity) {
        for (let channel = 0; channel < 4; channel++) {
            const index = pixel * 4 + channel;
            this.#samples[index] += ((channel < 3 ? color[channel] : 1) - this.#samples[index]) * opacity;
        }
    }
}

function multiplyByTexel(color, { width, height, data }, u, v) {
    const texel = (Math.floor(v * height) % height) * width + (Math.floor(u * width) % width);
    for (let channel = 0; channel < 4; channel++) color[channel] *= data[texel * 4 + channel] / 255;
}
