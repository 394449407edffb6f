// The icon family. Its package is one JSON file of 100 MB, so entries are found by their indentation and read singly.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { ContentError } from '../core/errors.mjs';

const ICON_FILE = createRequire(import.meta.url).resolve('@iconify-json/fluent-emoji/icons.json');
const ICON_KEY = /^icons\/(?:large\/)?[a-z0-9]+(?:-[a-z0-9]+)*$/;
const ENTRY_START = '\n\t\t"';
const ENTRY_END = '\n\t\t}';
const ICON_GRID = 32;
const MAX_SUGGESTIONS = 12;

let entries;

function iconEntries() {
    if (entries) return entries;
    entries = new Map();
    const file = fs.readFileSync(ICON_FILE);
    for (let at = file.indexOf(ENTRY_START); at >= 0; at = file.indexOf(ENTRY_START, at)) {
        const nameStart = at + ENTRY_START.length;
        const name = file.toString('latin1', nameStart, file.indexOf('"', nameStart));
        const start = file.indexOf('{', nameStart);
        at = file.indexOf(ENTRY_END, start) + ENTRY_END.length;
        entries.set(name, file.subarray(start, at));
    }
    return entries;
}

export function isIconKey(value) {
    return typeof value === 'string' && ICON_KEY.test(value);
}

/** The names that hold any of the words, without the variants of skin tone. */
export function searchIcons(words) {
    const isMatch = (name) => words.some((word) => name.includes(word)) && !/-(light|medium|dark)$/.test(name);
    return [...iconEntries().keys()].filter(isMatch);
}

/** @param icon a name, or a key such as "icons/fox" */
export function iconSvg(icon, size) {
    const name = icon.split('/').at(-1);
    const entry = iconEntries().get(name);
    if (!entry) {
        const similar = searchIcons(name.split('-')).slice(0, MAX_SUGGESTIONS);
        throw new ContentError(`there is no icon "${name}"${similar.length > 0 ? `; try ${similar.join(', ')}` : ''}`);
    }
    const { parent, body, width = ICON_GRID, height = ICON_GRID } = JSON.parse(entry);
    if (parent) return iconSvg(parent, size);
    const frame = `viewBox="0 0 ${width} ${height}" width="${size}" height="${size}"`;
    return `<svg xmlns="http://www.w3.org/2000/svg" ${frame} data-verbatim="">${body}</svg>`;
}
