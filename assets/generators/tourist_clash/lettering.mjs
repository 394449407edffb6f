// The contest's sign, dark and lit.
import { times } from '#kit';

const BULBS = [
    ...times(9, (i) => [[58 + i * 28, 26], [58 + i * 28, 164]]).flat(),
    ...[[33, 38], [25, 66], [25, 95], [25, 124], [33, 152]].flatMap(([x, y]) => [[x, y], [340 - x, y]]),
];

function chunkyText(text, x, y, size, fill, edge) {
    const line = (down, paint) =>
        `<text x="${x}" y="${y + down}" font-size="${size}" text-anchor="middle" stroke-linejoin="round" ${paint}>${text}</text>`;
    const outline = `fill="${edge}" stroke="${edge}" stroke-width="${size * 0.16}"`;
    return line(size * 0.06, outline) + line(0, outline) + line(0, `fill="${fill}"`);
}

const gradient = (id, top, bottom) =>
    `<linearGradient id="${id}" x2="0" y2="1"><stop offset="0.25" stop-color="${top}"/><stop offset="0.8" stop-color="${bottom}"/></linearGradient>`;

const name = (upper, lower) =>
    chunkyText('Durovod', 170, 90, 56, upper, 'ink-dark') + chunkyText('Izavo', 170, 141, 54, lower, 'ink-dark');

const bulbs = (radius, fill) => BULBS.map(([x, y]) => `<circle cx="${x}" cy="${y}" r="${radius}" fill="${fill}"/>`);

const sign = `
<svg viewBox="0 0 340 196">
    <defs>${gradient('frame', 'pink', '#F0508F')}${gradient('board', 'ink-light', 'ink')}</defs>
    <rect x="12" y="21" width="316" height="164" rx="44" fill="#A82868"/>
    <rect x="12" y="13" width="316" height="164" rx="44" fill="url(#frame)"/>
    <rect x="38" y="39" width="264" height="112" rx="22" fill="url(#board)" stroke="#A82868" stroke-width="3"/>
    ${bulbs(6, '#A82868')}
    ${name('muted', 'muted')}
</svg>`;

const lights = `
<svg viewBox="0 0 340 196">
    <defs>
        ${gradient('name', '#FFF6B0', 'gold')}
        <radialGradient id="halo"><stop offset="0.3" stop-color="gold-light"/><stop offset="1" stop-color="gold-light" stop-opacity="0"/></radialGradient>
    </defs>
    ${bulbs(14, 'url(#halo)')}${bulbs(6, '#FFFBE0')}
    ${name('url(#name)', 'white')}
</svg>`;

export default function (build) {
    build.sprite('tourist_clash/sign', sign, { atlas: 'none' });
    build.sprite('tourist_clash/sign_lights', lights, { atlas: 'none' });
}
