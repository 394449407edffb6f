// An area's name in chunky letters, between two icons.
const WIDTH = 320;
const HEIGHT = 120;
const ICON = 58;
const LARGEST_LETTERS = 78;
const LETTER_WIDTH = 0.58;
const LINE_HEIGHT = 0.88;
const CAPITAL_HEIGHT = 0.71;
const MARGIN = 24;

export function nameImage({ name, lettering: { top, bottom, icons } }) {
    const lines = name.split(' ');
    const size = Math.min(LARGEST_LETTERS, (HEIGHT - MARGIN) / (lines.length * LINE_HEIGHT));
    const reach = (Math.max(3, ...lines.map((line) => line.length)) * LETTER_WIDTH * size) / 2 - 6;
    const firstBaseline = (size * (CAPITAL_HEIGHT - (lines.length - 1) * LINE_HEIGHT)) / 2 - 4;
    const letters = (drop, paint) =>
        lines.map(
            (line, row) => `<text y="${firstBaseline + row * size * LINE_HEIGHT + drop}" ${paint}>${line}</text>`,
        );
    const icon = (key, x) => `<image href="icons/${key}" x="${x}" y="${-ICON / 2}" width="${ICON}"/>`;
    return `<svg viewBox="0 0 ${WIDTH} ${HEIGHT}">
        <linearGradient id="face" x2="0" y2="1">
            <stop offset="0.35" stop-color="${top}"/><stop offset="0.8" stop-color="${bottom}"/>
        </linearGradient>
        <g transform="translate(${WIDTH / 2} ${HEIGHT / 2}) rotate(-3)" font-size="${size}" text-anchor="middle"
           stroke-linejoin="round" stroke-width="12">
            ${icon(icons[0], -reach - ICON)}${icon(icons[1], reach)}
            ${letters(5, 'stroke="ink-dark"')}${letters(0, 'stroke="ink"')}${letters(0, 'fill="url(#face)"')}
        </g>
    </svg>`;
}
