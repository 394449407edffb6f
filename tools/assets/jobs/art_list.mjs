import { ART_LIST, artLists } from '../content/art_lists.mjs';

/** A list of its art beside each description: `descriptions` gives their files by key, the rest the keys of art. */
export default function ({ descriptions, pictures, models }, store) {
    const read = Object.fromEntries(
        Object.entries(descriptions).map(([key, { blob }]) => [key, JSON.parse(store.get(blob).toString())]),
    );
    const templates = Object.entries(descriptions)
        .filter(([, { isTemplate }]) => isTemplate)
        .map(([key]) => key);
    return [...artLists(read, { pictures, models, templates })].map(([key, list]) => {
        const path = `${key}${ART_LIST}`;
        return { type: 'file', key: path, path, blob: store.put(JSON.stringify(list)) };
    });
}
