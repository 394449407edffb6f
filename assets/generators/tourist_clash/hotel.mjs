// The contest's hotel and the town behind it. The rooms are laid over it by the template tourist_clash/hotel.
import { random, times } from '#kit';

const WALL = '#FFE9C4';
const WALL_SHADE = '#F6CF98';
const TRIM = '#FFFDF6';
const ROOF = '#F2607E';
const ROOF_SHADE = '#C93F66';

const cornice = (x, y, width) => `
    <rect x="${x + 6}" y="${y + 8}" width="${width - 12}" height="6" fill="ink/12"/>
    <rect x="${x}" y="${y}" width="${width}" height="9" rx="4.5" fill="${TRIM}"/>`;

const cornerStones = (x, top, count) =>
    times(count, (i) => `<rect x="${x}" y="${top + i * 17.2}" width="7" height="12" rx="2.5" fill="${WALL_SHADE}"/>`);

const turret = (x, flag) => `
    <g transform="translate(${x} 0)">
        <path d="M0 132V100" stroke="ink-light" stroke-width="2.5" stroke-linecap="round"/>
        <path d="M1 101q7 -3 12 1t12 1l-6 6l6 7q-7 3 -12 -1t-12 -1z" fill="${flag}"/>
        <path d="M-28 192q-3 -42 28 -60q31 18 28 60z" fill="${ROOF}"/>
        <path d="M0 132q31 18 28 60h-16q4 -38 -12 -60z" fill="${ROOF_SHADE}"/>
        <circle cy="131" r="5" fill="gold"/>
        <circle cy="170" r="9" fill="gold-light" stroke="${TRIM}" stroke-width="3.5"/>
    </g>`;

const bush = (x) => `
    <g transform="translate(${x} 0)">
        <rect x="-1.5" y="548" width="3" height="24" fill="orange-dark"/>
        <circle cy="546" r="13" fill="green-dark"/><circle cx="-1.5" cy="544" r="11" fill="green"/>
        <circle cx="-5" cy="540" r="4" fill="green-light"/>
        <path d="M-10 568h20l-3 20h-14z" fill="orange"/><rect x="-12" y="565" width="24" height="6" rx="3" fill="orange-light"/>
    </g>`;

const awningStripe = (i) => {
    const top = 119 + i * 16;
    const bottom = 105 + i * 20;
    return `<path d="M${top} 478h16L${bottom + 20} 506a10 9 0 0 1 -20 0z" fill="${i % 2 ? TRIM : 'red'}"/>`;
};

const hotel = `
<svg viewBox="0 0 350 596">
    <defs>
        <linearGradient id="wall" x2="1"><stop stop-color="#FFF2D6"/><stop offset="0.7" stop-color="${WALL}"/><stop offset="1" stop-color="#FBDCAA"/></linearGradient>
        <linearGradient id="door" x2="0" y2="1"><stop stop-color="gold"/><stop offset="1" stop-color="#FFF3B8"/></linearGradient>
    </defs>
    ${times(5, (i) => `<image href="kit/star_gold" x="${117 + i * 23.5}" y="${4 + (i - 2) ** 2 * 3}" width="22"/>`)}
    <path d="M68 96q4 -48 34 -56h146q30 8 34 56z" fill="${ROOF}"/>
    <path d="M248 40q30 8 34 56h-24q0 -36 -10 -56z" fill="${ROOF_SHADE}"/>
    <rect x="106" y="39" width="138" height="46" rx="16" fill="ink/25"/>
    <rect x="106" y="35" width="138" height="46" rx="16" fill="purple-dark" stroke="gold" stroke-width="4"/>
    <text x="175" y="68.5" font-size="29" letter-spacing="1.5" text-anchor="middle" fill="gold-light">HOTEL</text>
    ${turret(41, 'gold')}${turret(309, 'teal-light')}
    <rect x="72" y="94" width="206" height="100" fill="url(#wall)"/>
    ${cornice(63, 89, 224)}
    <rect x="8" y="192" width="334" height="280" fill="url(#wall)"/>
    ${cornerStones(6, 206, 15)}${cornerStones(337, 206, 15)}
    ${times(2, (i) => `<rect x="13" y="${283 + i * 86}" width="324" height="4" rx="2" fill="${WALL_SHADE}"/>`)}
    ${cornice(0, 187, 350)}
    <rect x="8" y="464" width="334" height="124" fill="#FF9E8A"/>
    ${times(5, (i) => `<rect x="8" y="${488 + i * 20}" width="334" height="2" fill="#F08470"/>`)}
    ${cornice(0, 459, 350)}
    <rect x="131" y="494" width="88" height="94" fill="${TRIM}"/>
    <rect x="138" y="500" width="74" height="88" fill="purple-dark"/>
    ${times(2, (i) => `<rect x="${143 + i * 34}" y="508" width="30" height="70" rx="5" fill="url(#door)"/>`)}
    <path d="M148 556l20 -26v12l-20 26zM182 556l20 -26v12l-20 26z" fill="white/55"/>
    <path d="M169 546v14M181 546v14" stroke="orange-dark" stroke-width="3" stroke-linecap="round"/>
    <rect x="109" y="500" width="132" height="20" rx="9" fill="ink/16"/>
    ${times(7, awningStripe)}
    <rect x="115" y="474" width="120" height="7" rx="3.5" fill="gold"/>
    <rect x="2" y="584" width="346" height="12" rx="6" fill="${TRIM}"/>
    ${bush(112)}${bush(238)}
    <path d="M140 582h70l6 14h-82z" fill="red"/>
</svg>`;

function houseRow(chance, wall, windows, heights) {
    const houses = [];
    for (let x = -10; x < 640; ) {
        const width = chance.int(44, 66);
        const top = 320 - chance.int(...heights);
        const pane = (i) =>
            `<rect x="${x + width * (i % 2 ? 0.58 : 0.22)}" y="${top + 16 + (i >> 1) * 24}" width="${width * 0.2}" height="12" rx="3" fill="${windows}"/>`;
        houses.push(`<rect x="${x}" y="${top}" width="${width}" height="340" rx="9" fill="${wall}"/>`, times(20, pane));
        x += width + chance.int(-4, 8);
    }
    return houses;
}

export default function (build) {
    const chance = random(4);
    const skyline = [houseRow(chance, '#B7B9F7', 'white/35', [190, 315]), houseRow(chance, '#968FEA', 'cream/55', [80, 190])];
    build.sprite('tourist_clash/hotel', hotel, { atlas: 'none' });
    build.sprite('tourist_clash/skyline', `<svg viewBox="0 0 640 320">${skyline}</svg>`, { atlas: 'none', scale: 1.5 });
}
