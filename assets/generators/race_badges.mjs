// A numbered disc for each place of the weekly race: gold, silver and bronze, then blue.
const PLACES = 30;
const MEDALS = [
    { top: '#FFE680', bottom: 'gold', lip: 'gold-dark', number: 'ink' },
    { top: '#F4F7FF', bottom: '#B9C3DE', lip: 'muted', number: 'ink' },
    { top: '#F7B780', bottom: '#D9813F', lip: '#9C5524', number: 'white' },
];
const PLAIN = { top: 'blue-light', bottom: 'blue', lip: 'blue-dark', number: 'white' };

function badge(place, { top, bottom, lip, number }) {
    const size = place < 10 ? 27 : 22;
    return `
<svg viewBox="0 0 48 48" data-scale="4">
  <linearGradient id="face" x2="0" y2="1"><stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>
  <circle cx="24" cy="24" r="23.5" fill="white"/>
  <circle cx="24" cy="24" r="20" fill="${lip}"/>
  <ellipse cx="24" cy="22.7" rx="19.6" ry="18.7" fill="url(#face)"/>
  <text x="24" y="${23 + size * 0.35}" font-size="${size}" text-anchor="middle" fill="${number}">${place}</text>
</svg>`;
}

// Each on a page of its own, since the board shows one of them at a time.
export default function (build) {
    for (let place = 1; place <= PLACES; ++place) {
        build.sprite(`race/badges/${String(place).padStart(2, '0')}`, badge(place, MEDALS[place - 1] ?? PLAIN), {
            atlas: 'own',
        });
    }
}
