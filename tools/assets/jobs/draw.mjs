import { renderField } from '../art/field.mjs';
import { defaultScale, pictureProducts } from '../art/picture.mjs';
import { renderSvg } from '../art/render_svg.mjs';
import { svgSize } from '../art/svg_markup.mjs';

export default function ({ key, blob, scale, border, atlas, field, backendCopy }, store) {
    const svg = store.get(blob).toString();
    scale ??= defaultScale(svgSize(svg));
    const picture = field ? renderField(svg, scale) : { bitmap: renderSvg(svg, scale) };
    const products = pictureProducts(key, picture.bitmap, { scale, border, atlas, field: picture.field }, store);
    return backendCopy ? [...products, { type: 'backend', path: backendCopy, blob: products[0].blob }] : products;
}
