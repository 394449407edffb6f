// The logo and the splash's globe, clouds and meadow.
import { geoOrthographic, geoPath } from 'd3-geo';
import { multiPolygon, readLands } from './world/_countries.mjs';

const LETTER_SIZE = 80;
const BASELINE = 88;
/** The backdrop's ground goes on in this colour. */
const MEADOW = '#6FD45F';
/** The globe stands in for the "o". */
const LETTERS = [
    { letter: 'K', x: 44, hue: 'red', tilt: -7, rise: -2 },
    { letter: 'e', x: 94, hue: 'orange', tilt: -3, rise: 3 },
    { letter: 'l', x: 131, hue: 'gold', tilt: -2, rise: 6 },
    { letter: 'm', x: 180, hue: 'green', tilt: 0, rise: 7 },
    { letter: 'r', x: 290, hue: 'purple', tilt: 3, rise: 2 },
    { letter: 'a', x: 329, hue: 'pink', tilt: 7, rise: -2 },
];
const LOGO_GLOBE = { x: 243, y: 62, radius: 24 };

const shade = (id, top, bottom) => `<linearGradient id="${id}" x2="0" y2="1">
    <stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>`;

function globe(lands, { x, y, radius }) {
    const projection = geoOrthographic().rotate([22, -20]).scale(radius).translate([x, y]);
    const coast = geoPath(projection).digits(1)(multiPolygon(lands.flatMap((land) => land.shape.coordinates)));
    const disc = `cx="${x}" cy="${y}" r="${radius}"`;
    return `<radialGradient id="sea" cx=".38" cy=".3" r=".8">
            <stop stop-color="#6FD6FF"/><stop offset="1" stop-color="#1F7FE6"/></radialGradient>
        <radialGradient id="dusk" cx=".4" cy=".32" r=".72">
            <stop stop-color="white/25"/><stop offset=".45" stop-color="white/0"/>
            <stop offset=".7" stop-color="ink/0"/><stop offset="1" stop-color="ink/35"/></radialGradient>
        ${shade('land', '#A5EB6B', 'green')}
        <clipPath id="disc"><circle ${disc}/></clipPath>
        <circle ${disc} fill="url(#sea)"/>
        <g clip-path="url(#disc)" stroke-linejoin="round" stroke-width="${radius / 70}">
            <path d="${coast}" fill="green-dark" stroke="green-dark" transform="translate(0 ${radius / 45})"/>
            <path d="${coast}" fill="url(#land)" stroke="url(#land)"/>
        </g>
        <circle ${disc} fill="url(#dusk)"/>`;
}

function logo(lands) {
    const word = (paintOf) =>
        LETTERS.map(({ letter, x, hue, tilt, rise }) => {
            const place = `translate(${x} ${BASELINE - rise}) rotate(${tilt})`;
            return `<text transform="${place}" font-size="${LETTER_SIZE}" text-anchor="middle" ${paintOf(hue)}>${letter}</text>`;
        }).join('');
    const { x, y, radius } = LOGO_GLOBE;
    const coat = (color, width, drop) => `<g fill="${color}" stroke="${color}" stroke-width="${width}"
        stroke-linejoin="round" transform="translate(0 ${drop})">
        ${word(() => '')}<circle cx="${x}" cy="${y}" r="${radius}"/></g>`;
    return `<svg viewBox="0 0 372 116">
        ${LETTERS.map(({ hue }) => shade(hue + 'Face', `${hue}-light`, hue)).join('')}
        ${coat('ink', 24, 6)}${coat('ink', 24, 0)}${coat('white', 14, 0)}
        <g transform="translate(0 2.5)">${word((hue) => `fill="${hue}-dark"`)}</g>
        ${word((hue) => `fill="url(#${hue}Face)"`)}
        ${globe(lands, LOGO_GLOBE)}
        <image href="kit/pin" x="${x - 11}" y="${y - 50}" width="30" height="37.5" transform="rotate(10 ${x} ${y})"/>
    </svg>`;
}

const puffs = (list, fill) => list.map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}" fill="${fill}"/>`).join('');

const CLOUD = `<svg viewBox="0 0 120 60">
    <rect x="4" y="30" width="112" height="28" rx="14" fill="white"/>
    ${puffs([[34, 34, 18], [62, 27, 25], [90, 37, 16]], 'white')}
</svg>`;

function horizon() {
    const row = (y, shift) => [0, 1, 2, 3, 4, 5, 6, 7, 8, 9].map((i) => {
        const x = i * 76 + shift;
        const dip = 12 * Math.cos((Math.PI * (x - 340)) / 680);
        return [x, y + dip + (i % 2) * 9, 52 - (i % 3) * 5];
    });
    return `<svg viewBox="0 0 680 180">
        ${puffs(row(50, 20), '#CFE9FF')}${puffs(row(72, -6), 'white')}
        <rect y="110" width="680" height="70" fill="white"/>
        ${shade('meadow', '#A5EB6B', MEADOW)}
        <path d="M0 96Q110 56 260 110T500 100T680 84V180H0Z" fill="#5CC65A"/>
        <path d="M0 140Q340 44 680 140V180H0Z" fill="url(#meadow)"/>
    </svg>`;
}

export default function (build) {
    const lands = readLands('110m');
    const planet = `<svg viewBox="0 0 240 240">${globe(lands, { x: 120, y: 120, radius: 119 })}</svg>`;
    build.sprite('splash/logo', logo(lands), { scale: 3 });
    build.sprite('splash/globe', planet, { scale: 3 });
    build.sprite('splash/cloud', CLOUD);
    build.sprite('splash/horizon', horizon());
}
