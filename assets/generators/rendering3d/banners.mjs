// The banners that the airplane tows: a rippling cloth with a swallowtail, an icon and the name of what comes next.
import { darken } from '#palette';

const BANNERS = {
    Flag: ['Flags', 'triangular-flag', 'purple'],
    Country: ['Country', 'world-map', 'blue-dark'],
    Africa: ['Africa', 'lion', 'orange'],
    Bonus: ['Bonus', 'money-bag', 'pink'],
    Europe: ['Europe', 'castle', 'blue-dark'],
    SouthAmerica: ['South America', 'parrot', 'green-dark'],
    NorthAmerica: ['North America', 'statue-of-liberty', 'purple'],
    Asia: ['Asia', 'panda', 'red'],
    Oceania: ['Oceania', 'kangaroo', 'teal-dark'],
    ImageCities: ['Capitals', 'classical-building', 'purple'],
    ImageFamous: ['Famous Places', 'camera', 'orange'],
    Distance: ['Distance', 'compass', 'green-dark'],
};

const CLOTH = 'M240 14C205 4 175 6 140 13S70 22 6 9L26 60L6 106C70 119 105 115 140 108S205 99 240 108Z';
const TEXT_X = 99;
const TEXT_WIDTH = 122;
/** Of an average letter, in ems. */
const LETTER_WIDTH = 0.56;

function lettering(title, color) {
    const lines = title.split(' ');
    const longest = Math.max(...lines.map((line) => line.length));
    const size = Math.min(lines.length > 1 ? 31 : 39, TEXT_WIDTH / (longest * LETTER_WIDTH));
    return lines.map((line, i) => {
        const y = 62 + size * (0.35 + i - (lines.length - 1) / 2);
        const text = (dy, fill) =>
            `<text x="${TEXT_X}" y="${y + dy}" font-size="${size}" text-anchor="middle" fill="${fill}">${line}</text>`;
        return text(3, darken(color, 0.35)) + text(0, 'white');
    });
}

function banner(title, icon, color) {
    return `<svg viewBox="0 0 240 120">
        <linearGradient id="folds">
            <stop offset="0" stop-color="white" stop-opacity="0.14"/>
            <stop offset="0.3" stop-color="white" stop-opacity="0"/>
            <stop offset="0.5" stop-color="ink" stop-opacity="0.14"/>
            <stop offset="0.7" stop-color="white" stop-opacity="0"/>
            <stop offset="1" stop-color="white" stop-opacity="0.2"/>
        </linearGradient>
        <path d="${CLOTH}" fill="${color}"/>
        <path d="${CLOTH}" fill="url(#folds)" stroke="white" stroke-width="5" stroke-linejoin="round"/>
        <circle cx="199" cy="56" r="33" fill="white"/>
        <image href="icons/${icon}" x="174" y="31" width="50"/>
        ${lettering(title, color).join('')}
    </svg>`;
}

export default function (build) {
    for (const [type, look] of Object.entries(BANNERS))
        build.sprite(`rendering3d/banners/${type}`, banner(...look), { scale: 3, atlas: 'none' });
}
