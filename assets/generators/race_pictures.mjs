// The race popup's globe and trophy, and the winner's crown on its result, drawn at the size the popups show them and
// packed on a page of their own: the page of all large icons, or of all icons, would be uploaded whole for these.
const PICTURES = [
    { key: 'race/globe', icon: 'icons/globe-showing-europe-africa', size: 116 },
    { key: 'race/trophy', icon: 'icons/trophy', size: 176 },
    { key: 'race/crown', icon: 'icons/crown', size: 88 },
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
