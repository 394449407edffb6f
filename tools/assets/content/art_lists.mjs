// What art each scene, template and data asset needs, so that the game can load it ahead without reading descriptions.
import { isMap } from './values.mjs';

/** Beside each description, the list of its art. */
export const ART_LIST = '.art.json';

/** The component whose `Value` is wording, however much it may look like a key. */
const WORDING = { component: /^Text(#|$)/, field: 'Value' };

/**
 * The keys that a description names as whole values, each once: `isKey` tells a key of an asset from any other
 * string, and `folder/*` is kept as it stands. The wording of a text is never a key.
 */
export function namedKeys(json, isKey) {
    const named = new Set();
    const visit = (value, isWording) => {
        if (typeof value === 'string') {
            if (!isWording && (value.endsWith('/*') || isKey(value))) named.add(value);
        } else if (Array.isArray(value)) {
            value.forEach((item) => visit(item, isWording));
        } else if (isMap(value)) {
            for (const [name, member] of Object.entries(value)) {
                if (WORDING.component.test(name) && isMap(member)) {
                    for (const [field, inner] of Object.entries(member)) visit(inner, field === WORDING.field);
                } else {
                    visit(member, false);
                }
            }
        }
    };
    visit(json, false);
    return named;
}

/**
 * For each description (`{key: json}`), the pictures, models and templates that it names, directly, through the
 * descriptions that it names in turn, and through `folder/*`, which names everything below that folder. A template's
 * list holds the template itself, so that loading the list parses it. `pictures` and `models` are the keys of those.
 */
export function artLists(descriptions, { pictures, models, templates }) {
    const kinds = new Map([
        ...[...pictures].map((key) => [key, 'Pictures']),
        ...[...models].map((key) => [key, 'Models']),
        ...[...templates].map((key) => [key, 'Templates']),
    ]);
    const keys = [...new Set([...kinds.keys(), ...Object.keys(descriptions)])].sort();
    const isKey = (key) => kinds.has(key) || key in descriptions;
    const inFolder = (wildcard) => {
        const prefix = wildcard.slice(0, -1);
        return keys.filter((key) => key.startsWith(prefix));
    };
    const direct = new Map(
        Object.entries(descriptions).map(([key, json]) => [
            key,
            [...namedKeys(json, isKey)].flatMap((named) => (named.endsWith('/*') ? inFolder(named) : [named])),
        ]),
    );
    const listOf = (root) => {
        const reached = new Set([root]);
        const queue = [root];
        for (const key of queue) {
            for (const named of direct.get(key) ?? []) {
                if (!reached.has(named)) {
                    reached.add(named);
                    queue.push(named);
                }
            }
        }
        const list = { Pictures: [], Models: [], Templates: [] };
        for (const key of [...reached].sort()) if (kinds.has(key)) list[kinds.get(key)].push(key);
        return list;
    };
    return new Map(Object.keys(descriptions).map((key) => [key, listOf(key)]));
}
