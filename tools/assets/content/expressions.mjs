// `$name`, `$name.member` and `$(expression)` in a template's values.
import { ContentError } from '../core/errors.mjs';
import { color, darken, lighten, mix } from './palette.mjs';
import { isMap } from './values.mjs';

const { abs, ceil, floor, max, min, round, sqrt } = Math;
const FUNCTIONS = {
    ...{ abs, ceil, floor, max, min, round, sqrt, darken, lighten, mix },
    hex: color,
    sin: (degrees) => Math.sin((degrees * Math.PI) / 180),
    cos: (degrees) => Math.cos((degrees * Math.PI) / 180),
    pad: (number, digits) => String(number).padStart(digits, '0'),
};

const compiled = new Map();

/** A copy of `value` with every placeholder filled in. A string that is one placeholder takes that value's type. */
export function substitute(value, scope) {
    if (Array.isArray(value)) return value.map((item) => substitute(item, scope));
    if (isMap(value)) return substituteMembers(value, scope);
    if (typeof value !== 'string' || !value.includes('$')) return value;

    const pieces = [];
    let rest = value;
    for (let start = rest.indexOf('$'); start >= 0; start = rest.indexOf('$')) {
        if (start > 0) pieces.push(rest.slice(0, start));
        const { result, length } = readPlaceholder(rest.slice(start + 1), scope);
        pieces.push(result ?? null);
        rest = rest.slice(start + 1 + length);
    }
    if (rest) pieces.push(rest);
    return pieces.length === 1 ? pieces[0] : pieces.join('');
}

/** A member whose placeholder gives null counts as not written, so that it leaves an inherited value alone. */
function substituteMembers(map, scope) {
    const members = Object.entries(map).map(([key, item]) => [key, substitute(item, scope)]);
    return Object.fromEntries(members.filter(([key, item]) => item !== null || map[key] === null));
}

/** Reads what follows a dollar sign. Before anything but a name or a bracket, as in a price, it is just itself. */
function readPlaceholder(text, scope) {
    if (text.startsWith('(')) {
        const end = closingBracket(text);
        return { result: evaluate(text.slice(1, end), scope), length: end + 1 };
    }
    const [name, ...members] = /^[A-Za-z]\w*(?:\.\w+)*/.exec(text)?.[0].split('.') ?? [];
    if (!name) return { result: '$', length: text.startsWith('$') ? 1 : 0 };
    if (!Object.hasOwn(scope, name)) throw new ContentError(`$${name} is no parameter here`);

    let result = scope[name];
    let length = name.length;
    for (const member of members) {
        if (result === null || typeof result !== 'object') break;
        result = result[member];
        length += 1 + member.length;
    }
    return { result, length };
}

function closingBracket(text) {
    let depth = 0;
    for (let index = 0; index < text.length; index++) {
        if (text[index] === '(') depth++;
        if (text[index] === ')' && --depth === 0) return index;
    }
    throw new ContentError(`$${text} is not closed (inside [] or {}, quote a value that holds a comma)`);
}

function evaluate(expression, scope) {
    let result;
    try {
        if (!compiled.has(expression)) compiled.set(expression, new Function('$', `with ($) return (${expression});`));
        result = compiled.get(expression)({ ...FUNCTIONS, ...scope });
    } catch (error) {
        throw new ContentError(`$(${expression}): ${error.message}`);
    }
    if (typeof result !== 'number') return result;
    if (!Number.isFinite(result)) throw new ContentError(`$(${expression}) is ${result}`);
    return Number(result.toFixed(6));
}
