// The purse game's stall, and its purses in parts. Every part of a purse is drawn on the same square, whose middle is
// where the lid is hinged.
import { darken, lighten, mix } from '#palette';
import { box, dot, gradient, line, oval, picture, repeat, shape, sparkle, stitches, svg } from './_drawing.mjs';

const HUES = ['teal', 'blue', 'purple'];
const BODY = 'M-38 2Q0 15 38 2Q50 22 49 42Q48 61 28 62H-28Q-48 61 -49 42Q-50 22 -38 2Z';
const FLAP = 'M-35 -3H35Q42 -3 43 6Q45 36 0 39Q-45 36 -43 6Q-42 -3 -35 -3Z';
const FLAP_SEAM = 'M-37 6Q-37 31 0 33Q37 31 37 6';

const part = (markup) => `<svg viewBox="-64 -64 128 128">${markup}</svg>`;
const leather = (id, hue) => gradient(id, `${hue}-light`, hue);
const gold = gradient('gold', 'gold-light', '#F5A61E');

const back = (hue) => oval(0, 3, 39, 9, `${hue}-dark`) + oval(0, 4, 35, 6.5, darken(`${hue}-dark`, 0.55));

const front = (hue) => `${gradient('body', mix(hue, `${hue}-light`, 0.3), mix(hue, `${hue}-dark`, 0.55))}${gold}
    ${shape(BODY, `${hue}-dark`)}<g transform="scale(1 .94)">${shape(BODY, 'url(#body)')}</g>
    ${line('M-38 2Q0 15 38 2', 'gold', 3.5)}${stitches('M-38 15Q-46 34 -42 44Q-39 53 -27 53H27Q39 53 42 44Q46 34 38 15', 'white/55')}
    ${dot(0, 36, 5, `${hue}-dark`)}${dot(0, 35, 4, 'url(#gold)')}`;

const lidClosed = (hue) => `${leather('flap', hue)}${gold}
    <g transform="translate(0 3.5)">${shape(FLAP, `${hue}-dark`)}</g>${shape(FLAP, 'url(#flap)')}
    ${stitches(FLAP_SEAM, 'white/80')}${dot(0, 36, 11, 'gold-dark')}${dot(0, 34, 11, 'url(#gold)')}
    ${dot(0, 34, 7.5, 'gold-dark/55')}${sparkle(0, 34, 7, 'cream')}`;

const lidOpen = (hue) => `${gradient('lining', mix('cream', hue, 0.55), 'cream')}${gold}
    <g transform="scale(.92 -1)">${shape(FLAP, hue)}<g transform="scale(.87 .86)">${shape(FLAP, 'url(#lining)')}</g></g>
    ${dot(0, -35, 6, 'url(#gold)')}`;

const handle = (hue) => line('M-22 0Q-22 -24 0 -24T22 0', `${hue}-dark`, 6.5) + line('M-22 0Q-22 -25 0 -25T22 0', lighten(hue, 0.25), 3.5);

const glare = line('M-34 13Q-35 4 -27 4H-16', 'white/75', 3.5) + dot(-9, 4, 1.8, 'white/75') + sparkle(39, -5, 9);

const COINS = [[-9, -17, -12], [11, -15, 20], [-23, -4, -24], [24, -3, 14], [0, -3, 0]];
const coins = COINS.map(([x, y, degrees]) => picture('kit/coin', x, y, 28, degrees)).join('');

const CROSS = 'M-17 11L17 45M17 11L-17 45';
const cross = `<g transform="translate(0 -28)">${line(CROSS, 'white', 17)}${line(CROSS, 'red', 10)}</g>`;

function awning() {
    const stripe = (i) => {
        const color = i % 2 ? 'white' : 'red';
        const [top, hem] = [22 + i * 37.3, 2 + i * 41.8];
        const valance = `M${hem} 40h41.8v6a20.9 17 0 0 1 -41.8 0Z`;
        return `<g transform="translate(0 5)">${shape(valance, 'ink/22')}</g>
            ${shape(`M${top} 6h37.3L${hem + 41.8} 40h-41.8Z`, i % 2 ? 'white' : 'red-light')}
            ${shape(valance, i % 2 ? 'mist-light' : color)}`;
    };
    return repeat(9, stripe) + box(16, 0, 348, 11, 'gold-dark', 5.5) + box(16, 0, 348, 8, 'gold', 4);
}

function stall() {
    const wallpaper = repeat(8, (i) => box(38 + i * 40, 30, 20, 450, 'white/30'));
    const shelf = (row) => {
        const y = 186 + row * 140;
        return `${box(24, y + 10, 332, 14, '#B9772F/22')}
            ${box(10, y + 2, 360, 14, '#B9692B', 7)}${box(10, y, 360, 11, '#F0A955', 5.5)}${box(18, y + 2, 344, 2.5, 'white/35', 1)}`;
    };
    return `${gradient('wall', '#FFDDB0', 'cream')}${box(14, 36, 352, 458, 'ink/25', 22)}${box(14, 30, 352, 456, '#D98538', 22)}
        ${box(24, 30, 332, 446, 'url(#wall)', 14)}${wallpaper}${repeat(3, shelf)}${awning()}`;
}

export default function (build) {
    for (const hue of HUES) {
        const parts = {
            back: back(hue),
            front: front(hue),
            lid_open: lidOpen(hue),
            lid_closed: handle(hue) + lidClosed(hue),
            closed: back(hue) + front(hue) + handle(hue) + lidClosed(hue),
        };
        for (const [name, markup] of Object.entries(parts)) build.sprite(`bonus/${hue}_${name}`, part(markup));
    }
    build.sprite('bonus/coins', part(coins));
    build.sprite('bonus/glare', part(glare));
    build.sprite('bonus/cross', part(cross));
    build.sprite('bonus/stall', svg(380, 496, stall()));
}
