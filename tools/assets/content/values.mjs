export function isMap(value) {
    return value !== null && typeof value === 'object' && !Array.isArray(value);
}

export function mapValues(map, change) {
    return Object.fromEntries(Object.entries(map).map(([key, value]) => [key, change(value, key)]));
}

/** Maps merge key by key; anything else, a list too, replaces what was there. A null removes its key. */
export function deepMerge(base, patch) {
    if (!isMap(patch)) return patch;
    const merged = isMap(base) ? { ...base } : {};
    for (const [key, value] of Object.entries(patch)) {
        if (value === null) delete merged[key];
        else merged[key] = deepMerge(merged[key], value);
    }
    return merged;
}

/** Left, top, right and bottom, from one number, a horizontal and a vertical one, or all four. */
export function fourSides(value) {
    const [left, top = left, right = left, bottom = top] = [value].flat();
    return [left, top, right, bottom];
}
