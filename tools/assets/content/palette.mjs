// Colours as authors write them: a name of assets/palette.yaml or "#RRGGBB[AA]", then "/PERCENT" of opacity if wanted.
import { ContentError } from '../core/errors.mjs';
import { noteInput } from '../core/inputs.mjs';
import { isMap, mapValues } from './values.mjs';
import { readYaml } from './yaml.mjs';

const PALETTE_FILE = 'assets/palette.yaml';
const COLOR = /^(#[0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?|[a-z][a-z0-9-]*)(?:\/(\d+(?:\.\d+)?))?$/;
const COLOR_FIELD = /[cC]olou?r|[tT]int|[gG]radient/;
const MARKED_COLOR = /^color\((.*)\)$/;

let palette;

function paletteColor(name) {
    palette ??= new Map(Object.entries(readYaml(PALETTE_FILE)));
    noteInput(PALETTE_FILE);
    return palette.get(name);
}

function toHex(channels) {
    const bytes = channels.map((channel) => Math.max(0, Math.min(255, Math.round(channel))));
    const digits = bytes.slice(0, bytes[3] === 255 ? 3 : 4).map((byte) => byte.toString(16).padStart(2, '0'));
    return `#${digits.join('').toUpperCase()}`;
}

function parse(text) {
    const [, name, percent = 100] = COLOR.exec(text) ?? [];
    const hex = name && (name.startsWith('#') ? name : paletteColor(name));
    if (!hex) return undefined;
    const [red, green, blue, alpha = 255] = Buffer.from(hex.slice(1), 'hex');
    return [red, green, blue, Math.round((alpha * percent) / 100)];
}

/** The colour as "#RRGGBB[AA]", or undefined if the text is none. */
export function tryColor(text) {
    const channels = parse(text);
    return channels && toHex(channels);
}

/** The colour as four bytes. */
export function rgba(text) {
    const channels = parse(text);
    if (!channels) throw new ContentError(`"${text}" is neither a colour of ${PALETTE_FILE} nor "#RRGGBB"`);
    return channels;
}

export function color(text) {
    return toHex(rgba(text));
}

export function mix(from, to, amount) {
    const target = rgba(to);
    return toHex(rgba(from).map((channel, index) => channel + (target[index] - channel) * amount));
}

export function lighten(text, amount) {
    return mix(text, '#FFFFFF', amount);
}

export function darken(text, amount) {
    return mix(text, '#000000', amount);
}

/** Replaces the colour names in a tree of data: bare ones below a field named for a colour, `color(NAME)` anywhere. */
export function resolveColors(value, inColorField = false) {
    if (Array.isArray(value)) return value.map((item) => resolveColors(item, inColorField));
    if (isMap(value))
        return mapValues(value, (item, key) => resolveColors(item, inColorField || COLOR_FIELD.test(key)));
    if (typeof value !== 'string') return value;
    const marked = MARKED_COLOR.exec(value);
    if (marked) return color(marked[1]);
    return (inColorField && tryColor(value)) || value;
}
