// An area's name in chunky letters, between two icons. The lettering stands on the same line for every name, however
// many lines and descenders it has, so that the popups can place it once for all: more lines grow upward.
const WIDTH = 320;
const HEIGHT = 160;
const ICON = 58;
const LARGEST_LETTERS = 78;
const LETTER_WIDTH = 0.58;
const LINE_HEIGHT = 0.88;
const CAPITAL_HEIGHT = 0.71;
const DESCENT = 0.24;
const DESCENDERS = /[gjpqy]/;
const STROKE = 12;
const DROP = 5;
// From the edges to the lettering, its outline and drop included.
const TOP_MARGIN = 8;
const BOTTOM_MARGIN = 25;

export function nameImage({ name, lettering: { top, bottom, icons } }) {
    const lines = name.split(' ');
    const descent = DESCENDERS.test(lines.at(-1)) ? DESCENT : 0;
    const ems = CAPITAL_HEIGHT + (lines.length - 1) * LINE_HEIGHT + descent;
    const size = Math.min(LARGEST_LETTERS, (HEIGHT - TOP_MARGIN - BOTTOM_MARGIN - STROKE - DROP) / ems);
    const reach = (Math.max(3, ...lines.map((line) => line.length)) * LETTER_WIDTH * size) / 2 - 6;
    // The origin is the middle of the lettering's foot; baselines count upward from it.
    const lastBaseline = -(STROKE / 2 + DROP + descent * size);
    const middle = lastBaseline - (size * (CAPITAL_HEIGHT + (lines.length - 1) * LINE_HEIGHT)) / 2;
    const letters = (drop, paint) =>
        lines.map(
            (line, row) =>
                `<text y="${lastBaseline - (lines.length - 1 - row) * size * LINE_HEIGHT + drop}" ${paint}>${line}</text>`,
        );
    const icon = (key, x) => `<image href="icons/${key}" x="${x}" y="${middle - ICON / 2}" width="${ICON}"/>`;
    return `<svg viewBox="0 0 ${WIDTH} ${HEIGHT}">
        <linearGradient id="face" x2="0" y2="1">
            <stop offset="0.35" stop-color="${top}"/><stop offset="0.8" stop-color="${bottom}"/>
        </linearGradient>
        <g transform="translate(${WIDTH / 2} ${HEIGHT - BOTTOM_MARGIN}) rotate(-3)" font-size="${size}"
           text-anchor="middle" stroke-linejoin="round" stroke-width="${STROKE}">
            ${icon(icons[0], -reach - ICON)}${icon(icons[1], reach)}
            ${letters(DROP, 'stroke="ink-dark"')}${letters(0, 'stroke="ink"')}${letters(0, 'fill="url(#face)"')}
        </g>
    </svg>`;
}
