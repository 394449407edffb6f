// Just enough reading and writing of SVG's tags to prepare a picture; the renderer does the real parsing.
import { ContentError } from '../core/errors.mjs';

export function parseAttributes(tag) {
    const matches = [...tag.matchAll(/([\w:-]+)\s*=\s*(["'])(.*?)\2/gs)];
    return Object.fromEntries(matches.map(([, name, , value]) => [name, value]));
}

export function formatAttributes(attributes) {
    return Object.entries(attributes)
        .filter(([, value]) => value !== undefined)
        .map(([name, value]) => `${name}="${value}"`)
        .join(' ');
}

export function parseNumbers(text) {
    return text.trim().split(/[\s,]+/).map(Number);
}

/** The root's attributes, with size and view box each filled in from the other, and the markup inside it. */
export function splitSvg(svg) {
    const root = /<svg\b[^>]*>/.exec(svg);
    if (!root) throw new ContentError('there is no <svg> element');
    const attributes = parseAttributes(root[0]);
    if (!attributes.viewBox && !(attributes.width && attributes.height))
        throw new ContentError('<svg> needs a viewBox, or a width and a height');
    attributes.viewBox ??= `0 0 ${attributes.width} ${attributes.height}`;
    const [, , width, height] = parseNumbers(attributes.viewBox);
    const body = svg.slice(root.index + root[0].length, svg.lastIndexOf('</svg>'));
    return { attributes: { width, height, ...attributes }, body };
}

export function svgSize(svg) {
    const { width, height } = splitSvg(svg).attributes;
    return [parseFloat(width), parseFloat(height)];
}

/** The elements directly inside some markup, each with what it holds, in order; comments and text are left out. */
export function topLevelElements(body) {
    const elements = [];
    let depth = 0;
    let start = 0;
    const uncommented = body.replace(/<!--.*?-->/gs, (comment) => ' '.repeat(comment.length));
    for (const tag of uncommented.matchAll(/<(\/?)[^>]*?(\/?)>/gs)) {
        const [markup, closing, selfClosing] = tag;
        if (depth === 0) start = tag.index;
        depth += closing ? -1 : selfClosing ? 0 : 1;
        if (depth < 0) throw new ContentError('an element is closed that was never opened');
        if (depth === 0) elements.push(body.slice(start, tag.index + markup.length));
    }
    if (depth !== 0) throw new ContentError('an element is never closed');
    return elements;
}
