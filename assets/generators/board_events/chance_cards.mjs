// The chance cards' back, and for each card its scenery and the figure before it. The traveller stands at the bottom
// left of the scenery, and the figure right of the middle.
import { box, dot, gradient, label, line, oval, picture, rays, repeat, shape, sparkle, stitches, svg } from './_drawing.mjs';

const [WIDTH, HEIGHT] = [276, 236];
const FIGURE = 160;
const PARTY = ['red', 'gold', 'teal', 'blue', 'pink', 'green'];

const sky = (top, bottom) => gradient('sky', top, bottom) + box(0, 0, WIDTH, HEIGHT, 'url(#sky)');
const floor = (y, color) => box(0, y, WIDTH, HEIGHT - y, color) + box(0, y, WIDTH, 4, 'ink/12');
const cloud = (x, y, size) =>
    `<g transform="translate(${x} ${y}) scale(${size})">${box(-26, -2, 52, 14, 'white', 7)}${dot(-8, -2, 11, 'white')}${dot(8, -4, 13, 'white')}</g>`;
const hills = (far, near) =>
    shape('M0 140Q50 96 110 132T276 112V236H0Z', far) + shape('M0 168Q90 132 170 160T276 150V236H0Z', near);
const tree = (x, y, size) =>
    box(x - size / 8, y, size / 4, size * 1.4, '#9A6238', 2) + dot(x, y, size, 'green-dark') + dot(x - size / 6, y - size / 6, size * 0.8, 'green');
const sign = (text, x, y, width, color, ink = 'white') =>
    `${line(`M${x - width / 3} 0V${y}M${x + width / 3} 0V${y}`, 'ink/45', 2)}${box(x - width / 2, y + 2, width, 28, 'ink/25', 8)}
     ${box(x - width / 2, y, width, 27, color, 8)}${label(text, x, y + 19, 15, ink)}`;
const bunting = (y) =>
    line(`M-4 ${y}Q138 ${y + 44} 280 ${y}`, 'white', 2) +
    repeat(9, (i) => {
        const t = (i + 0.5) / 9;
        const place = `translate(${t * 284 - 4} ${y + 88 * t * (1 - t)}) rotate(${(0.5 - t) * 34})`;
        return `<g transform="${place}">${shape('M-12 0H12L0 25Z', PARTY[i % PARTY.length])}</g>`;
    });
const rainbow = ['red', 'orange', 'gold', 'green', 'blue', 'purple']
    .map((color, i) => `<circle cx="138" cy="160" r="${134 - i * 10}" fill="none" stroke="${color}-light" stroke-width="10.5"/>`)
    .join('');
const twinkles = (fill) => sparkle(26, 70, 8, fill) + sparkle(250, 62, 10, fill) + sparkle(96, 44, 6, fill) + sparkle(258, 150, 6, fill);
const shadow = (y) => oval(176, y, 56, 8, 'ink/18');

function departures() {
    const rows = [['PARIS', 'LATE'], ['LIMA', 'LATE'], ['OSLO', 'LATER']];
    const row = ([city, state], i) => label(city, 24, 38 + i * 19, 13, 'white', 'start') + label(state, 124, 38 + i * 19, 13, 'gold', 'end');
    return box(14, 16, 120, 72, 'ink', 9) + rows.map(row).join('');
}

const SCENERIES = {
    lost_bags: `${sky('#FFE3B8', '#FFC98A')}${repeat(4, (i) => box(10 + i * 66, 58, 56, 70, '#BFE6FF', 9))}${cloud(44, 92, 0.7)}${cloud(236, 84, 0.6)}
        ${floor(166, '#E9A56A')}${box(84, 178, 220, 40, 'muted-dark', 20)}${box(84, 172, 220, 34, 'mist', 17)}${box(92, 176, 220, 24, 'ink-light', 12)}
        ${repeat(8, (i) => line(`M${116 + i * 22} 178q-8 10 0 20`, 'muted', 2))}${sign('BAGGAGE', 84, 14, 112, 'ink', 'gold')}
        ${label('?', 250, 48, 38, 'red')}${label('?', 222, 36, 24, 'orange-dark')}`,
    hitch: `${sky('blue-light', '#DDF3FF')}${picture('icons/sun', 44, 42, 56)}${cloud(150, 36, 1)}${cloud(240, 62, 0.7)}${hills('#9BE08A', 'green-light')}
        ${tree(24, 122, 15)}${tree(254, 112, 13)}${box(0, 172, WIDTH, 50, 'muted')}${repeat(6, (i) => box(6 + i * 50, 203, 28, 4, 'white', 2))}
        ${box(0, 170, WIDTH, 4, 'cream')}${box(0, 220, WIDTH, 4, 'cream')}`,
    delay: `${sky('#7C8FD6', '#C9D6F5')}${picture('icons/cloud-with-rain', 176, 34, 58)}${picture('icons/airplane', 240, 50, 50, 14)}
        ${repeat(4, (i) => box(i * 90 + 2, 0, 6, 170, 'white/60'))}${box(0, 104, WIDTH, 5, 'white/60')}${floor(170, '#8E9BD0')}
        ${repeat(5, (i) => box(12 + i * 52, 140, 44, 30, 'blue', 8) + box(10 + i * 52, 164, 48, 10, 'blue-dark', 5))}${departures()}${shadow(212)}`,
    denied_visa: `${sky('#FFD0C4', '#FFA993')}${rays(176, 130, 12, 'white/22')}${sign('PASSPORTS', 90, 14, 128, 'blue-dark')}${floor(186, '#D9705C')}
        <clipPath id="bar"><rect x="-10" y="158" width="300" height="16"/></clipPath>${box(246, 150, 20, 60, 'ink-light', 6)}
        <g clip-path="url(#bar)">${box(0, 158, WIDTH, 16, 'white')}${repeat(8, (i) => shape(`M${i * 40} 158h20l-12 16h-20Z`, 'red'))}</g>${shadow(214)}`,
    messed_up_booking: `${sky('ink-light', 'purple')}${picture('icons/crescent-moon', 42, 42, 46)}${twinkles('gold-light')}
        ${repeat(7, (i) => box(i * 42 - 6, 112 + ((i * 37) % 46), 38, 120, 'ink/45', 5))}${floor(196, 'ink-light')}${sign('NO ROOMS', 180, 12, 116, 'pink')}`,
    next_country: `${sky('#8FD3F4', '#55B4EE')}${shape('M-10 30Q30 0 74 24T96 78Q70 110 30 92T-10 110Z', '#BFE48F')}
        ${shape('M170 -10H290V70Q250 92 224 58T170 -10Z', '#F8DD95')}${shape('M-10 190Q60 150 130 188T290 170V240H-10Z', '#F5BE98')}
        ${stitches('M48 62Q110 10 150 44T246 42', 'white', 3)}${picture('kit/pin', 48, 46, 34)}${picture('icons/compass', 246, 38, 44)}${shadow(212)}`,
    next_continent: `${sky('ink-light', 'blue')}${rays(176, 124, 14, 'white/10')}${twinkles('white')}${stitches('M-6 120Q30 40 86 38', 'white', 3)}
        ${picture('icons/airplane', 104, 32, 44, 36)}${cloud(40, 226, 2)}${cloud(150, 232, 2.2)}${cloud(250, 224, 1.8)}`,
    next_flag: `${sky('purple-light', '#E3D5FF')}${rays(176, 140, 12, 'white/22')}${bunting(8)}${hills('#9BE08A', 'green-light')}${tree(254, 130, 14)}${shadow(206)}`,
    birthday: `${sky('pink-light', '#FFE1EE')}${rays(176, 140, 12, 'white/30')}${bunting(2)}${picture('icons/balloon', 36, 80, 66, -14)}
        ${floor(192, 'teal-light')}${repeat(12, (i) => dot(i * 24 + 6, 197, 12, 'white'))}${box(0, 186, WIDTH, 11, 'white')}${picture('icons/wrapped-gift', 250, 196, 50, 8)}`,
    travel_bonus: `${sky('teal-light', '#D5FAF0')}${rays(176, 130, 12, 'white/35')}${twinkles('white')}${floor(196, 'teal')}${shadow(210)}
        ${[[54, 36, -20], [126, 28, 10], [236, 32, 24], [252, 206, 0], [228, 216, 30]].map(([x, y, turn]) => picture('kit/coin', x, y, 32, turn)).join('')}`,
    vip: `${sky('purple-dark', 'purple')}${shape('M30 0H70L230 200H90Z', 'white/14')}${shape('M230 0H270L240 200H100Z', 'white/14')}${floor(178, 'ink-light')}
        ${shape('M132 178H220L262 236H90Z', 'red')}${line('M132 178L90 236M220 178L262 236', 'gold', 3)}${twinkles('gold-light')}${sign('VIP LOUNGE', 82, 12, 128, 'gold', 'ink')}`,
    lucky_find: `${sky('#BDEBFF', '#EFFBFF')}${rainbow}${cloud(226, 40, 1)}${hills('#9BE08A', 'green-light')}${shadow(208)}
        ${picture('kit/coin', 246, 204, 34, 14)}${picture('kit/coin', 222, 216, 28, -20)}`,
};

const large = (key) => picture(key, FIGURE / 2, FIGURE / 2, FIGURE - 12);

const passport = `<g transform="rotate(8 80 80)">${box(34, 18, 96, 128, 'cream', 10)}${box(30, 14, 96, 128, 'blue-dark', 10)}${box(30, 14, 10, 128, 'ink/30', 5)}
    ${picture('icons/globe-with-meridians', 82, 56, 50)}${box(60, 118, 44, 5, 'gold', 2.5)}</g>
    <g transform="rotate(-14 80 100)">${box(14, 80, 132, 40, 'white', 10)}${box(18, 84, 124, 32, 'red', 7)}${label('DENIED', 80, 109, 26, 'white')}</g>`;

const FIGURES = {
    lost_bags: large('icons/large/luggage'),
    hitch: `<g transform="translate(160 0) scale(-1 1)">${large('icons/large/taxi')}</g>`,
    delay: picture('icons/large/alarm-clock', 84, 92, 126, 8),
    denied_visa: passport,
    messed_up_booking: large('icons/large/hotel'),
    next_country: large('icons/large/world-map'),
    next_continent: large('icons/large/globe-showing-europe-africa'),
    next_flag: large('icons/large/triangular-flag'),
    birthday: picture('icons/large/birthday-cake', 80, 76, 136),
    travel_bonus: large('icons/large/purse'),
    vip: picture('kit/ticket', 62, 112, 92, -18) + picture('kit/ticket', 100, 116, 92, 12) + picture('icons/large/crown', 80, 52, 104),
    lucky_find: picture('icons/large/four-leaf-clover', 80, 84, 132),
};

function cardBack() {
    const mark = (i) => label('?', 30 + (i % 5) * 60 + (Math.floor(i / 5) % 2) * 30, 52 + Math.floor(i / 5) * 56, 32, 'white/30');
    return `${gradient('back', 'gold', 'orange')}<clipPath id="face"><rect x="10" y="10" width="288" height="440" rx="20"/></clipPath>
        ${box(0, 0, 308, 460, 'white', 28)}<g clip-path="url(#face)">${box(0, 0, 308, 460, 'url(#back)')}${repeat(40, mark)}</g>
        ${dot(154, 236, 88, 'orange-dark')}${dot(154, 230, 88, 'white')}${dot(154, 230, 77, 'red')}${label('?', 154, 274, 124, 'white')}`;
}

export default function (build) {
    for (const [name, scenery] of Object.entries(SCENERIES)) {
        build.sprite(`chance/${name}_scenery`, svg(WIDTH, HEIGHT, scenery), { atlas: 'none' });
        build.sprite(`chance/${name}_figure`, svg(FIGURE, FIGURE, FIGURES[name]), { atlas: 'none' });
    }
    build.sprite('chance/card_back', svg(308, 460, cardBack()));
}
