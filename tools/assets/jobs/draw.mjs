import { defaultScale, pictureProducts } from '../art/picture.mjs';
import { renderSvg } from '../art/render_svg.mjs';
import { svgSize } from '../art/svg_markup.mjs';

export default function ({ key, blob, scale, border, atlas, backendCopy }, store) {
    const svg = store.get(blob).toString();
    scale ??= defaultScale(svgSize(svg));
    const products = pictureProducts(key, renderSvg(svg, scale), { scale, border, atlas }, store);
    return backendCopy ? [...products, { type: 'backend', path: backendCopy, blob: products[0].blob }] : products;
}
