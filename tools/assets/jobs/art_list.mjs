import { ART_LIST, artLists } from '../content/art_lists.mjs';

/**
 * A list of its art beside each description that names any: `descriptions` gives their files by key, the rest the keys
 * of art. Since a template's list holds the template, only scenes and data can be without one.
 */
export default function ({ descriptions, pictures, models }, store) {
    const read = Object.fromEntries(
        Object.entries(descriptions).map(([key, { blob }]) => [key, JSON.parse(store.get(blob).toString())]),
    );
    const templates = Object.entries(descriptions)
        .filter(([, { isTemplate }]) => isTemplate)
        .map(([key]) => key);
    const lists = [...artLists(read, { pictures, models, templates })];
    return lists
        .filter(([, list]) => Object.values(list).some((keys) => keys.length > 0))
        .map(([key, list]) => {
            const path = `${key}${ART_LIST}`;
            return { type: 'file', key: path, path, blob: store.put(JSON.stringify(list)) };
        });
}
