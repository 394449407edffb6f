import { defaultScale, pictureProducts } from '../art/picture.mjs';
import { decodePng, encodePng } from '../art/png.mjs';
import { renderSvg } from '../art/render_svg.mjs';
import { decodeMesh } from '../model/mesh.mjs';
import { renderStill } from '../model/still.mjs';

const DEFAULT_SIZE = 128;

export default function ({ key, blob, textures, options, isForBackend }, store) {
    const { size = DEFAULT_SIZE, atlas, backdrop, ...view } = options;
    const units = Array.isArray(size) ? size : [size, size];
    const scale = options.scale ?? defaultScale(units);
    const [width, height] = units.map((length) => Math.round(length * scale));
    const bitmaps = new Map(Object.entries(textures).map(([name, png]) => [name, decodePng(store.get(png))]));
    const bitmap = renderStill(decodeMesh(store.get(blob)), bitmaps, { ...view, width, height });
    if (backdrop) bitmap.underlay(renderSvg(backdrop, scale));
    if (isForBackend) return [{ type: 'backend', path: key, blob: store.put(encodePng(bitmap)) }];
    return pictureProducts(key, bitmap, { scale, atlas }, store);
}
