import { tryColor } from '../content/palette.mjs';
import { ContentError } from '../core/errors.mjs';
import { readIfPresent } from '../core/inputs.mjs';
import { iconSvg, isIconKey } from './icons.mjs';
import { formatAttributes, parseAttributes, parseNumbers, splitSvg } from './svg_markup.mjs';

const NAMED_PAINT =
    /(?<=\s(?:fill|stroke|color|stop-color|flood-color)=")(?:[a-z][\w-]*|#\w+(?=\/))(?:\/[\d.]+)?(?=")/g;
const EMBEDDED_PICTURE = /<image\b[^>]*\shref="(?!data:)[^>]*\/>/g;
const ID_OR_REFERENCE = /(\sid="|url\(#|href="#)/g;
const MAX_NESTING = 8;

/** Makes standard SVG of ours: resolves colour names, embeds pictures, and takes the settings off the root. */
export function prepareSvg(svg) {
    const { attributes, body } = splitSvg(expand(svg, 0));
    const root = { xmlns: 'http://www.w3.org/2000/svg', 'font-family': 'Nunito', 'font-weight': 900, ...attributes };
    const { 'data-scale': scale, 'data-border': border, 'data-atlas': atlas } = attributes;
    const field = 'data-field' in attributes || undefined;
    return {
        text: `<svg ${formatAttributes(root)}>${body}</svg>`,
        settings: { scale: scale && Number(scale), border: border && parseNumbers(border), atlas, field },
    };
}

/** The SVG behind a key: a file of assets/art, or else an icon. Undefined if it is neither. */
export function findSvg(key) {
    return readIfPresent(`assets/art/${key}.svg`)?.toString() ?? (isIconKey(key) ? iconSvg(key, 64) : undefined);
}

function expand(svg, depth) {
    if (depth > MAX_NESTING) throw new ContentError('a picture embeds itself');
    if ('data-verbatim' in splitSvg(svg).attributes) return svg;
    let count = 0;
    return svg.replace(NAMED_PAINT, resolvePaint).replace(EMBEDDED_PICTURE, (tag) => embed(tag, `e${count++}-`, depth));
}

function resolvePaint(name) {
    const resolved = tryColor(name);
    // CSS has colour names too, but none with a hyphen or an opacity.
    if (!resolved && /[-/]/.test(name)) throw new ContentError(`"${name}" is no colour of the palette`);
    return resolved ?? name;
}

function embed(tag, idPrefix, depth) {
    const { href, x, y, width, height, preserveAspectRatio, ...rest } = parseAttributes(tag);
    const svg = findSvg(href);
    if (!svg) throw new ContentError(`<image> names "${href}", which is neither an icon nor an SVG in assets/art`);
    const { attributes, body } = splitSvg(expand(svg, depth + 1));
    const size = { width: width ?? attributes.width, height: height ?? width ?? attributes.height };
    const frame = formatAttributes({ ...attributes, x, y, ...size, preserveAspectRatio });
    return `<g ${formatAttributes(rest)}><svg ${frame}>${body.replace(ID_OR_REFERENCE, `$1${idPrefix}`)}</svg></g>`;
}
