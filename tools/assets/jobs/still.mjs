import { defaultScale, pictureProduct } from '../art/picture.mjs';
import { decodePng } from '../art/png.mjs';
import { decodeMesh } from '../model/mesh.mjs';
import { renderStill } from '../model/still.mjs';

const DEFAULT_SIZE = 128;

export default function ({ key, blob, textures, options }, store) {
    const { size = DEFAULT_SIZE, atlas, ...view } = options;
    const units = Array.isArray(size) ? size : [size, size];
    const scale = options.scale ?? defaultScale(units);
    const [width, height] = units.map((length) => Math.round(length * scale));
    const bitmaps = new Map(Object.entries(textures).map(([name, png]) => [name, decodePng(store.get(png))]));
    const bitmap = renderStill(decodeMesh(store.get(blob)), bitmaps, { ...view, width, height });
    return [pictureProduct(key, bitmap, { scale, atlas }, store)];
}
