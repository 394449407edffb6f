// An illustrated postcard: a scene, the place's name, and a stamp with its flag.
import { random } from '#kit';
import { encodePng } from '../../../../tools/assets/art/png.mjs';
import { renderSvg } from '../../../../tools/assets/art/render_svg.mjs';
import { flagSvg } from '../../world/_flag_svg.mjs';
import { postcardUrl } from '../_names.mjs';
import { words } from '../_world.mjs';
import { BUILDINGS } from './buildings.mjs';
import { BACKDROPS, GROUNDS, grove, heavens, shores, SKIES, town, TOWNS, TREES } from './scenery.mjs';
import { all, disc, line, oval, row, slab } from './shapes.mjs';
import { WONDERS } from './wonders.mjs';

const WIDTH = 600;
const HEIGHT = 400;
export const POSTCARD = { width: WIDTH, height: HEIGHT };
const GROUND_LINE = 280;
const BORDER = 11;
// The height that the game asks pictures to have.
const PIXELS_HIGH = 572;

const INK = '#22305C';
const LARGEST_LETTERS = 74;
const NAME_WIDTH = 520;
const GREETING_SIZE = 19;
const GREETING_OUTLINE = 5;
// In ems, near enough for Nunito Black.
const LETTER_WIDTHS = [
    [/[ilíj.,’ ]/, 0.29],
    [/[frt-]/, 0.42],
    [/[mwMW]/, 0.92],
    [/[A-Z]/, 0.71],
    [/./, 0.59],
];
const LETTER_COLORS = ['#FFFFFF', '#FFE070', '#FFF4DA'];
const USUAL_SKIES = ['day', 'day', 'day', 'dawn', 'dawn', 'sunset', 'sunset', 'night'];

const VOCABULARY = {
    sky: SKIES,
    backdrop: BACKDROPS,
    house: TOWNS,
    landmark: { ...BUILDINGS, ...WONDERS },
    ground: GROUNDS,
    tree: TREES,
};

/**
 * @param code the country whose flag is on the stamp, unless it is left out; may be missing
 * @param scene words of the vocabulary, one of each kind at most; it needs a backdrop and a ground
 */
export function addPostcard(build, name, code, scene) {
    const chance = random(name);
    // A flag in dispute is shown nowhere, so the stamp of its country shows the globe.
    const leftOut = words(build.readYaml('assets/questions/countries.yaml').flagsLeftOut);
    const flagged = code && !leftOut.includes(code);
    const parts = { sky: SKIES[chance.pick(USUAL_SKIES)], ...Object.fromEntries(words(scene).map(lookUp)) };
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${WIDTH} ${HEIGHT}" font-family="Nunito" font-weight="900">
        <linearGradient id="sky" x2="0" y2="1">
            <stop stop-color="${parts.sky.top}"/><stop offset="0.62" stop-color="${parts.sky.low}"/>
        </linearGradient>
        <rect width="${WIDTH}" height="${HEIGHT}" fill="url(#sky)"/>
        <g transform="translate(${WIDTH / 2} ${GROUND_LINE}) scale(1 -1)">${drawScene(parts, chance)}</g>
        <rect width="${WIDTH}" height="${HEIGHT}" rx="${2 * BORDER}" fill="none" stroke="#FFFFFF" stroke-width="${2 * BORDER}"/>
        ${stamp(flagged ? flag(flagSvg(build, code)) : globe(), chance)}
        ${lettering(name, chance)}
    </svg>`;
    build.backend.file(`images/${postcardUrl(name)}`, encodePng(renderSvg(svg, PIXELS_HIGH / HEIGHT)));
}

function lookUp(word) {
    const kind = Object.keys(VOCABULARY).find((key) => word in VOCABULARY[key]);
    if (!kind) throw new Error(`a postcard can't show "${word}"`);
    return [kind, VOCABULARY[kind][word]];
}

function drawScene({ sky, backdrop, house, landmark, ground, tree }, chance) {
    return all(
        heavens(chance, sky),
        backdrop(chance, sky),
        house && town(chance, sky, house, landmark !== undefined && landmark !== WONDERS.aurora),
        ground(chance, sky),
        landmark?.(),
        tree && [ground === GROUNDS.water && shores(), grove(chance, tree)],
    );
}

function stamp(picture, chance) {
    const teeth = [
        [-29, 29].map((y) => row(8, -36, 36, (x) => disc(x, y, 4, '#FFFFFF'))),
        [-36, 36].map((x) => row(7, -29, 29, (y) => disc(x, y, 4, '#FFFFFF'))),
    ];
    return `<g transform="translate(532 60) rotate(${chance.range(3, 9)})">
        ${all(teeth, slab(0, -29, 72, 58, '#FFFFFF'), slab(0, -25, 66, 50, '#DDE3F3'), picture)}
    </g>`;
}

function flag(svg) {
    const address = `data:image/svg+xml;base64,${Buffer.from(svg).toString('base64')}`;
    return `<image x="-32" y="-24" width="64" height="48" href="${address}"/>`;
}

function globe() {
    const grid = line('M-19 0H19M0 -19Q-17 0 0 19Q17 0 0 -19M-15 -11H15M-15 11H15', '#FFFFFF', 1.5);
    return all(slab(0, -24, 64, 48, '#FFE070'), oval(0, 0, 19, 19, '#2F92F0'), grid);
}

const BASELINE = HEIGHT - 32;
const nameSize = (name) => Math.min(LARGEST_LETTERS, NAME_WIDTH / widthInEms(name));
const greetingBaseline = (name) => BASELINE - nameSize(name) * 0.8 - 8;

/** How far down the picture its lettering begins, in pixels of the 600 by 400 card. */
export const letteringTop = (name) => greetingBaseline(name) - GREETING_SIZE - GREETING_OUTLINE / 2;

function lettering(name, chance) {
    const size = nameSize(name);
    const text = (content, y, fontSize, fill, outline) =>
        `<text x="${WIDTH / 2}" y="${y}" font-size="${fontSize}" text-anchor="middle" fill="${fill}" stroke="${INK}"
            stroke-width="${outline}" stroke-linejoin="round" paint-order="stroke">${content}</text>`;
    return all(
        text(name, BASELINE + 4, size, INK, size / 6),
        text(name, BASELINE, size, chance.pick(LETTER_COLORS), size / 6),
        text('Greetings from', greetingBaseline(name), GREETING_SIZE, '#FFFFFF', GREETING_OUTLINE),
    );
}

function widthInEms(text) {
    const widthOf = (letter) => LETTER_WIDTHS.find(([letters]) => letters.test(letter))[1];
    return [...text].reduce((sum, letter) => sum + widthOf(letter), 0);
}
