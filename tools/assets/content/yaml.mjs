import { parse } from 'yaml';
import { ContentError } from '../core/errors.mjs';
import { readText } from '../core/inputs.mjs';

const UNQUOTED_COLOR = /^[^#"'\n]*[:[,-] ?#[0-9a-f]{6}(?:[0-9a-f]{2})?\b/im;

const parsed = new Map();

/** Reads and records a YAML file. The result is the caller's own copy. */
export function readYaml(file) {
    const text = readText(file);
    if (!parsed.has(text)) parsed.set(text, parseYaml(text, file));
    return structuredClone(parsed.get(text));
}

function parseYaml(text, file) {
    const unquoted = UNQUOTED_COLOR.exec(text);
    if (unquoted) {
        const line = text.slice(0, unquoted.index).split('\n').length;
        throw new ContentError('a "#RRGGBB" colour needs its quotes, or it is a comment', `${file}:${line}`);
    }
    try {
        return parse(text, { merge: true, maxAliasCount: -1 }) ?? {};
    } catch (error) {
        const [summary] = error.message.split(/:?\n/);
        throw new ContentError(summary, `${file}:${error.linePos?.[0].line ?? 1}`);
    }
}
