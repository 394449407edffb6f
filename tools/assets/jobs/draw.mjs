import { defaultScale, pictureProduct } from '../art/picture.mjs';
import { renderSvg } from '../art/render_svg.mjs';
import { svgSize } from '../art/svg_markup.mjs';

export default function ({ key, blob, scale, border, atlas }, store) {
    const svg = store.get(blob).toString();
    scale ??= defaultScale(svgSize(svg));
    return [pictureProduct(key, renderSvg(svg, scale), { scale, border, atlas }, store)];
}
