// What all quiz hosts share: the body, the two poses and the three faces. X = 0 is the middle; the head is at Y = 62.
import { lighten, mix } from '#palette';

export const DARK = '#33263F';
const SHADE = '#5B2A6E';
const THROAT = '#6B1F3F';
const TONGUE = '#FF7C98';
/** The units that a figure is drawn in, and that its art is made for unless it is given another size. */
const FIGURE_SIZE = 160;

/** A shape on the right, and its mirror image. */
export const both = (markup) => `${markup}<g transform="scale(-1 1)">${markup}</g>`;

export const oval = (x, y, rx, ry, fill) => `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${fill}"/>`;

export const shape = (d, fill) => `<path d="${d}" fill="${fill}"/>`;

export const line = (d, color, width) =>
    `<path d="${d}" fill="none" stroke="${color}" stroke-width="${width}"
           stroke-linecap="round" stroke-linejoin="round"/>`;

/** A fill that makes a shape of this colour look round. */
export const soft = (color) => `url(#soft-${color.replace('#', '_')})`;

function softGradients(markup) {
    const names = new Set([...markup.matchAll(/url\(#soft-([\w-]+)\)/g)].map((match) => match[1]));
    const gradient = (name, color) => `<radialGradient id="soft-${name}" cx=".58" cy=".25" r=".85">
        <stop stop-color="${lighten(color, 0.22)}"/><stop offset=".55" stop-color="${color}"/>
        <stop offset="1" stop-color="${mix(color, SHADE, 0.24)}"/></radialGradient>`;
    return [...names].map((name) => gradient(name, name.replace('_', '#'))).join('');
}

function eyes({ eyeSpacing: x = 16, eyeY: y = 60, closedEyeColor = DARK }, isHappy) {
    if (isHappy) return both(line(`M${x - 6} ${y + 2.5}q6 -10 12 0`, closedEyeColor, 3.6));
    const eye = (at) => oval(at, y, 5, 6.2, DARK) + oval(at + 1.6, y - 2.3, 1.9, 1.9, 'white');
    return eye(-x) + eye(x);
}

function sorrow({ eyeSpacing: x = 16, eyeY: y = 60, closedEyeColor = DARK }) {
    const brows = both(line(`M${x - 7} ${y - 13}q7 1 14 7`, closedEyeColor, 3));
    return brows + shape(`M${x + 6} ${y + 6}q6 9 4.5 12.5a4.7 4.7 0 0 1 -9 0q-1.5 -3.5 4.5 -12.5Z`, soft('blue-light'));
}

function mouth({ mouthY: y = 77 }, isHappy, isSad) {
    if (isSad) return line(`M-6 ${y + 6}q6 -5 12 0`, DARK, 2.4);
    if (!isHappy) return line(`M-6 ${y + 1}q6 4.5 12 0`, DARK, 2.4);
    const open = `M-10 ${y - 1}q10 2 20 0q0 14 -10 14t-10 -14Z`;
    return `<clipPath id="mouth"><path d="${open}"/></clipPath>
        <g clip-path="url(#mouth)">${shape(open, THROAT)}${oval(0, y + 13, 7.5, 6.5, TONGUE)}</g>`;
}

function beak({ mouthY: y = 68 }, isHappy) {
    const tip = isHappy ? 6 : 11;
    const upper = shape(`M-9 ${y + 2}q9 -10 18 0q-4 ${tip - 1} -9 ${tip}q-5 -1 -9 ${-tip}Z`, soft('orange'));
    if (!isHappy) return upper;
    const inside = oval(0, y + 8.5, 6, 8, THROAT) + oval(0, y + 13.5, 4, 3, TONGUE);
    return oval(0, y + 9, 8.5, 10.5, 'orange') + inside + upper;
}

function arms({ fur, limbs = fur, hasBeak }, isHappy) {
    const arm = hasBeak ? shape('M-7 -4q9 -8 15 2q4 20 -6 36q-13 -14 -9 -38Z', soft(limbs))
        : `<rect x="-8" y="-7" width="16" height="38" rx="8" fill="${soft(limbs)}"/>`;
    const pose = isHappy ? 'translate(27 112) rotate(-122) scale(1.12)' : 'translate(26 108) rotate(-22)';
    return both(`<g transform="${pose}">${arm}</g>`);
}

function body({ fur, belly, limbs = fur, feet = limbs, scarf }) {
    return `${shape('M-24 92H24Q38 116 34 134Q31 153 0 153T-34 134Q-38 116 -24 92Z', soft(fur))}
        ${oval(0, 130, 21, 20, soft(belly))}${both(oval(17, 152, 13, 7, soft(feet)))}
        ${shape('M-28 95Q0 104 28 95L26 104Q14 116 0 123Q-14 116 -26 104Z', soft(scarf))}
        ${oval(0, 112, 2.6, 2.6, 'white/85')}${both(oval(12, 107, 2.2, 2.2, 'white/85'))}`;
}

function sparkles() {
    const sparkle = (x, y, size) =>
        `<path transform="translate(${x} ${y}) scale(${size})"
               d="M0 -1Q.15 -.15 1 0Q.15 .15 0 1Q-.15 .15 -1 0Q-.15 -.15 0 -1Z" fill="gold-light"/>`;
    return sparkle(-67, 52, 11) + sparkle(68, 42, 9) + sparkle(-58, 128, 7) + sparkle(62, 124, 8) + sparkle(72, 64, 5);
}

/**
 * A host's SVG. Beside its colours, a host has markup for `back` (behind the body), `ears` (behind the head), `head`
 * (in place of the plain one), `markings` (under the face) and `front` (over it). The mood is calm, happy or sad. The
 * size, in units, is what the art is made for: a host drawn much larger than its art shows it stretched.
 */
export function drawHost(host, mood, size = FIGURE_SIZE) {
    const [isHappy, isSad] = [mood === 'happy', mood === 'sad'];
    const tilt = { calm: 0, happy: -6, sad: 7 }[mood];
    const { fur, back = '', ears = '', head = oval(0, 63, 43, 37, soft(fur)), markings = '', front = '' } = host;
    const cheeks = both(oval(29, 75, 7, 4.6, isHappy ? '#FF6F91/70' : '#FF6F91/30'));
    const face = cheeks + eyes(host, isHappy) + (host.hasBeak ? beak : mouth)(host, isHappy, isSad);
    const figure = `${isHappy ? sparkles() : ''}${back}${arms(host, isHappy)}${body(host)}
        <g transform="rotate(${tilt} 0 96)">${ears}${head}${markings}${face}${front}${isSad ? sorrow(host) : ''}</g>`;
    const placed = size === FIGURE_SIZE ? figure : `<g transform="scale(${size / FIGURE_SIZE})">${figure}</g>`;
    return `<svg viewBox="${-size / 2} 0 ${size} ${size}">${softGradients(figure)}${placed}</svg>`;
}
