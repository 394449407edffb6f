// Button faces, their lips, bar fills and title ribbons, in every colour of the kit.
import { darken, mix } from '#palette';

const HUES = ['green', 'red', 'blue', 'purple', 'gold', 'pink', 'orange', 'teal', 'ink', 'muted'];
const SHADES = {
    ...Object.fromEntries(HUES.map((hue) => [hue, { top: `${hue}-light`, bottom: hue, lip: `${hue}-dark` }])),
    white: { top: 'white', bottom: 'mist-light', lip: 'white-dark' },
    mist: { top: 'mist-light', bottom: 'mist', lip: 'mist-dark' },
};
const BUTTON = { width: 44, height: 56, radius: 18 };
const SMALL_BUTTON = { width: 32, height: 36, radius: 12 };
const ROUND_BUTTON = { width: 56, height: 56, radius: 28 };
const LIP_OPTIONS = { scale: 2 };

const gradient = (id, top, bottom) => `<linearGradient id="${id}" x2="0" y2="1">
    <stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>`;

const outlineOf = ({ width, height, radius }) => `width="${width}" height="${height}" rx="${radius}"`;

function frame({ width, height, radius }, body) {
    const isRound = width === 2 * radius;
    const border = isRound ? 0 : `${radius + 2} ${radius}`;
    return `<svg viewBox="0 0 ${width} ${height}" data-border="${border}">${body}</svg>`;
}

/** The gloss is the sliver that shows between the face and a copy of it moved down. */
function face(size, { top, bottom }) {
    const outline = outlineOf(size);
    return frame(size, `${gradient('face', top, bottom)}${gradient('gloss', 'white/55', 'white/0')}
        <mask id="rim"><rect ${outline} fill="white"/><rect y="2.2" ${outline} fill="black"/></mask>
        <rect ${outline} fill="url(#face)"/>
        <rect width="${size.width}" height="${size.height / 2}" fill="url(#gloss)" mask="url(#rim)"/>`);
}

function lip(size, shades) {
    return frame(size, `<rect ${outlineOf(size)} fill="${shades.lip}"/>`);
}

// Made for the tallest bar drawn, the ticket bar of 30 units, and shrunk for the others, at the scale of the art beside
// it: stretched past its art, it would have the page that it shares sent finer, and on a page of its own it would keep
// one more page on the board.
function barFill({ top, bottom, lip: shade }) {
    return `<svg viewBox="0 0 40 30" data-border="16 0">${gradient('fill', top, mix(bottom, shade, 0.15))}
        <rect width="40" height="30" rx="15" fill="url(#fill)"/>
        <rect x="8.75" y="3.75" width="22.5" height="6.25" rx="3.125" fill="white/35"/>
    </svg>`;
}

function ribbon({ top, bottom, lip: shade }) {
    const tailColor = mix(bottom, shade, 0.55);
    const tail = `<path d="M3 17H44V61H3L15 39Z" fill="${tailColor}" stroke="${tailColor}"
              stroke-width="5" stroke-linejoin="round"/>
        <path d="M27 50H46.5V63Z" fill="${darken(shade, 0.25)}"/>`;
    return `<svg viewBox="0 0 116 64" data-border="54 0">${gradient('band', top, bottom)}
        ${tail}<g transform="matrix(-1 0 0 1 116 0)">${tail}</g>
        <rect x="25" y="4" width="66" height="50" rx="9" fill="${shade}"/>
        <rect x="25" width="66" height="50" rx="9" fill="url(#band)"/>
        <rect x="32" y="3" width="52" height="3" rx="1.5" fill="white/35"/>
    </svg>`;
}

export default function (build) {
    for (const [name, shades] of Object.entries(SHADES)) {
        build.sprite(`kit/button_${name}`, face(BUTTON, shades));
        build.sprite(`kit/button_${name}_lip`, lip(BUTTON, shades), LIP_OPTIONS);
        build.sprite(`kit/button_small_${name}`, face(SMALL_BUTTON, shades));
        build.sprite(`kit/button_small_${name}_lip`, lip(SMALL_BUTTON, shades), LIP_OPTIONS);
        build.sprite(`kit/button_round_${name}`, face(ROUND_BUTTON, shades));
        build.sprite(`kit/button_round_${name}_lip`, lip(ROUND_BUTTON, shades), LIP_OPTIONS);
        build.sprite(`kit/bar_fill_${name}`, barFill(shades));
        build.sprite(`kit/ribbon_${name}`, ribbon(shades), { atlas: 'ribbons' });
    }
}
