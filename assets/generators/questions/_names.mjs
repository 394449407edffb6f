// What a picture is called by the quiz that shows it and by the generator that draws it.

export function slug(name) {
    const plain = name.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
    return plain
        .toLowerCase()
        .match(/[a-z0-9]+/g)
        .join('-');
}

export function flagUrl(code) {
    return `flags/${code.toLowerCase()}.png`;
}

export function outlineUrl(code) {
    return `outlines/${code.toLowerCase()}.png`;
}

export function postcardUrl(placeName) {
    return `ixquizimage/${slug(placeName)}.png`;
}
