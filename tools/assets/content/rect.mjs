// The `rect:` shorthand. It is kept axis by axis until a template is whole, so that an override may change one figure.
import { checkKeys, ContentError } from '../core/errors.mjs';
import { fourSides, isMap } from './values.mjs';

const KEYS = ['anchor', 'pivot', 'at', 'x', 'y', 'size', 'width', 'height', 'fill', 'stretch', 'span', 'inset'];
const POINTS = {
    'top-left': [0, 1],
    top: [0.5, 1],
    'top-right': [1, 1],
    left: [0, 0.5],
    center: [0.5, 0.5],
    right: [1, 0.5],
    'bottom-left': [0, 0],
    bottom: [0.5, 0],
    'bottom-right': [1, 0],
};
const DEFAULT_AXIS = { anchor: 0.5, at: 0, size: 100, inset: [0, 0] };

/** The two axes of `base` (which may be absent) with what a `rect:` states laid over them. */
export function mergeRect(base, written) {
    const rect = written === 'fill' ? { fill: 0 } : written;
    if (!isMap(rect)) throw new ContentError(`rect is "fill" or a map, not ${JSON.stringify(written)}`);
    checkKeys(rect, KEYS, 'rect');
    if (rect.stretch != null && !['x', 'y'].includes(rect.stretch)) throw new ContentError('stretch is x or y');
    return [0, 1].map((axis) => ({ ...(base?.[axis] ?? DEFAULT_AXIS), ...statedAlong(axis, rect) }));
}

function statedAlong(axis, rect) {
    const stated = {};
    const size = [rect.width, rect.height][axis] ?? (Array.isArray(rect.size) ? rect.size[axis] : rect.size);
    if (size != null) Object.assign(stated, { size, span: undefined });

    const span = spanAlong(axis, rect);
    if (span) Object.assign(stated, { span, at: 0 });

    const inset = rect.inset ?? (rect.fill === true ? 0 : rect.fill);
    if (inset != null) {
        const [left, top, right, bottom] = fourSides(inset);
        stated.inset = axis === 0 ? [left, right] : [bottom, top];
    }

    if (rect.at != null && !Array.isArray(rect.at)) throw new ContentError('at is [x, y]');
    const at = [rect.x, rect.y][axis] ?? rect.at?.[axis];
    if (at != null) stated.at = at;
    if (rect.anchor != null) stated.anchor = point(rect.anchor)[axis];
    if (rect.pivot != null) stated.pivot = point(rect.pivot)[axis];
    return stated;
}

function spanAlong(axis, rect) {
    if (rect.span) return [rect.span[axis], rect.span[axis + 2]];
    return rect.fill != null || rect.stretch === 'xy'[axis] ? [0, 1] : undefined;
}

function point(value) {
    if (Array.isArray(value)) return value;
    if (!POINTS[value]) throw new ContentError(`"${value}" is none of ${Object.keys(POINTS).join(', ')}`);
    return POINTS[value];
}

export function toRectTransform(axes) {
    const [x, y] = axes.map(resolveAxis);
    const fields = Object.keys(x).map((field) => [field, [x[field], y[field]]]);
    if (!fields.every(([, pair]) => pair.every(Number.isFinite)))
        throw new ContentError('rect holds something that is no number (arithmetic goes in "$(...)")');
    return Object.fromEntries(fields);
}

function resolveAxis({ anchor, pivot = anchor, at, size, span, inset: [low, high] }) {
    const [AnchorMin, AnchorMax] = span ?? [anchor, anchor];
    const AnchoredPosition = span ? at + low * (1 - pivot) - high * pivot : at;
    return { AnchorMin, AnchorMax, Pivot: pivot, AnchoredPosition, SizeDelta: span ? 0 - low - high : size };
}
