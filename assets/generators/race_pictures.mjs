// The race popup's globe and trophy, drawn at the size the popup shows them and packed on a page of their own: the
// page of all large icons would have to be read and uploaded whole for these two.
const PICTURES = [
    { key: 'race/globe', icon: 'icons/globe-showing-europe-africa', size: 116 },
    { key: 'race/trophy', icon: 'icons/trophy', size: 176 },
];

export default function (build) {
    for (const { key, icon, size } of PICTURES) {
        build.sprite(
            key,
            `<svg viewBox="0 0 ${size} ${size}"><image href="${icon}" width="${size}" height="${size}"/></svg>`,
            { atlas: 'race' },
        );
    }
}
