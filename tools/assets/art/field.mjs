// Pictures of flat colours as layered distance fields, whose edges stay sharp however large they are drawn.
import { ContentError } from '../core/errors.mjs';
import { Bitmap } from './bitmap.mjs';
import { renderSvg } from './render_svg.mjs';
import { formatAttributes, splitSvg, topLevelElements } from './svg_markup.mjs';

/** One layer to each channel of a texel. */
export const MOST_LAYERS = 4;
/** Texels from an edge to where a channel reaches 0 outside or 1 inside. */
export const FIELD_REACH = 4;
/** How much finer than its texels each layer is drawn to measure its edges. */
const FINENESS = 16;
/** How far a colour of a layer may stray, in bytes, where it is nearly opaque. */
const FLAT_TOLERANCE = 3;

/**
 * The picture as a field of up to four layers, its top-level elements in order but for `<defs>`, which each of them
 * takes: each channel of `bitmap` holds one layer's signed distance to its edge, 0.5 on it and more inside, over
 * `FIELD_REACH` texels either way; `field` gives their colours, each one flat, as "#RRGGBBAA" with straight alpha.
 * A corner of a layer is rounded off within a texel, while one where two layers overlap stays sharp.
 */
export function renderField(svg, scale) {
    const { attributes, body } = splitSvg(svg);
    const isDefinition = (element) => /^<defs\b/.test(element);
    const definitions = topLevelElements(body).filter(isDefinition).join('');
    const elements = topLevelElements(body).filter((element) => !isDefinition(element));
    if (elements.length === 0 || elements.length > MOST_LAYERS)
        throw new ContentError(`a field has one to ${MOST_LAYERS} layers, and this picture has ${elements.length}`);
    const root = formatAttributes(attributes);
    const size = renderSvg(`<svg ${root}/>`, scale);
    const field = new Bitmap(size.width, size.height);
    // A layer at a time, for each is large when drawn finely.
    const layers = elements.map((element, channel) => {
        const layer = renderSvg(`<svg ${root}>${definitions}${element}</svg>`, scale * FINENESS);
        const { color, alpha } = flatColor(layer);
        sampleDistances(signedDistances(layer, alpha), layer, field, channel);
        return `#${[...color, alpha].map((byte) => byte.toString(16).padStart(2, '0')).join('').toUpperCase()}`;
    });
    return { bitmap: field, field: { Layers: layers, Reach: FIELD_REACH } };
}

/** A field's look, one texel to a pixel, as `renderSvg` would give it, with straight alpha. */
export function fieldLook(bitmap, { Layers, Reach }) {
    const look = new Bitmap(bitmap.width, bitmap.height);
    const colors = Layers.map((hex) => [1, 3, 5, 7].map((at) => parseInt(hex.slice(at, at + 2), 16) / 255));
    for (let offset = 0; offset < look.data.length; offset += 4) {
        const premultiplied = [0, 0, 0, 0];
        colors.forEach((color, channel) => {
            const depth = (bitmap.data[offset + channel] / 255 - 0.5) * 2 * Reach;
            const alpha = color[3] * Math.min(1, Math.max(0, depth + 0.5));
            for (let part = 0; part < 4; part++)
                premultiplied[part] = (part < 3 ? color[part] * alpha : alpha) + premultiplied[part] * (1 - alpha);
        });
        const alpha = premultiplied[3];
        for (let part = 0; part < 3; part++)
            look.data[offset + part] = alpha > 0 ? Math.round((premultiplied[part] / alpha) * 255) : 0;
        look.data[offset + 3] = Math.round(alpha * 255);
    }
    return look;
}

/** The colour that a layer is drawn in, where it is nearly opaque, and its most alpha; throws unless it is flat. */
function flatColor(layer) {
    const { data } = layer;
    let alpha = 0;
    for (let offset = 3; offset < data.length; offset += 4) alpha = Math.max(alpha, data[offset]);
    if (alpha === 0) throw new ContentError('a layer of a field draws nothing');
    let color;
    for (let offset = 0; offset < data.length; offset += 4) {
        if (data[offset + 3] < alpha - FLAT_TOLERANCE) continue;
        const here = [...data.subarray(offset, offset + 3)];
        color ??= here;
        if (here.some((channel, index) => Math.abs(channel - color[index]) > FLAT_TOLERANCE))
            throw new ContentError('each layer of a field must be of one flat colour');
    }
    return { color, alpha };
}

/** For each pixel of a layer drawn finely, its signed distance to the layer's edge in pixels, positive inside. */
function signedDistances({ width, height, data }, alpha) {
    const count = width * height;
    const isInside = new Uint8Array(count);
    for (let index = 0; index < count; index++) isInside[index] = data[index * 4 + 3] * 2 >= alpha ? 1 : 0;
    const toOutside = squaredDistances(width, height, (index) => !isInside[index]);
    const toInside = squaredDistances(width, height, (index) => isInside[index]);
    // The edge lies half a pixel short of the nearest pixel on its other side.
    return Float32Array.from({ length: count }, (_, index) =>
        isInside[index] ? Math.sqrt(toOutside[index]) - 0.5 : 0.5 - Math.sqrt(toInside[index]),
    );
}

/** The exact squared distance of each pixel to the nearest that `isTarget`, by rows and then by columns. */
function squaredDistances(width, height, isTarget) {
    const far = (width + height) ** 2;
    const grid = Float64Array.from({ length: width * height }, (_, index) => (isTarget(index) ? 0 : far));
    const line = new Float64Array(Math.max(width, height));
    const transform = (start, step, length) => {
        for (let at = 0; at < length; at++) line[at] = grid[start + at * step];
        const lowest = lowerEnvelope(line, length);
        for (let at = 0; at < length; at++) grid[start + at * step] = lowest[at];
    };
    for (let y = 0; y < height; y++) transform(y * width, 1, width);
    for (let x = 0; x < width; x++) transform(x, width, height);
    return grid;
}

/** The lowest of the parabolas rooted at each place of `values`, at each place: a distance transform along a line. */
function lowerEnvelope(values, length) {
    const result = new Float64Array(length);
    const roots = new Int32Array(length);
    const bounds = new Float64Array(length + 1);
    let count = 0;
    const meet = (a, b) => (values[b] + b * b - (values[a] + a * a)) / (2 * (b - a));
    for (let at = 0; at < length; at++) {
        while (count > 0 && meet(roots[count - 1], at) <= bounds[count - 1]) count--;
        roots[count] = at;
        bounds[count] = count === 0 ? -Infinity : meet(roots[count - 1], at);
        count++;
    }
    bounds[count] = Infinity;
    for (let at = 0, piece = 0; at < length; at++) {
        while (bounds[piece + 1] < at) piece++;
        result[at] = (at - roots[piece]) ** 2 + values[roots[piece]];
    }
    return result;
}

/** Takes the distance at each texel's centre, which lies between four fine pixels, into one channel of the field. */
function sampleDistances(distances, { width }, field, channel) {
    const half = FINENESS / 2;
    for (let y = 0; y < field.height; y++) {
        for (let x = 0; x < field.width; x++) {
            const corner = (y * FINENESS + half - 1) * width + x * FINENESS + half - 1;
            const below = distances[corner + width] + distances[corner + width + 1];
            const mean = (distances[corner] + distances[corner + 1] + below) / 4;
            const share = 0.5 + mean / FINENESS / (2 * FIELD_REACH);
            field.data[(y * field.width + x) * 4 + channel] = Math.round(Math.min(1, Math.max(0, share)) * 255);
        }
    }
}
