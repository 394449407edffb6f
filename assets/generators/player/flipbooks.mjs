// The pictures of a flying coin, which spins, and of a flying ticket, which flutters.
const FRAMES = 12;
const EDGE = 7;

function coin(angle) {
    const squeeze = Math.max(Math.abs(Math.cos(angle)), 0.12);
    const shift = (Math.sin(angle) * Math.sign(Math.cos(angle)) * EDGE) / 2;
    const half = 29.5 * squeeze;
    return `
      <ellipse cx="${32 - shift}" cy="32" rx="${half}" ry="30.5" fill="gold-dark"/>
      <rect x="${32 - Math.abs(shift)}" y="1.5" width="${2 * Math.abs(shift)}" height="61" fill="gold-dark"/>
      <g transform="translate(${32 + shift} 0) scale(${squeeze} 1)"><image href="kit/coin" x="-32" width="64"/></g>`;
}

function ticket(angle) {
    const pose = `rotate(${14 * Math.sin(2 * angle)}) scale(0.92 ${0.8 + 0.12 * Math.cos(2 * angle)})`;
    return `<g transform="translate(32 32) ${pose}"><image href="kit/ticket" x="-32" y="-32" width="64"/></g>`;
}

export default function (build) {
    for (const [name, draw] of Object.entries({ coin, ticket })) {
        for (let frame = 0; frame < FRAMES; frame++) {
            const svg = `<svg viewBox="0 0 64 64">${draw((Math.PI * frame) / FRAMES)}</svg>`;
            build.sprite(`rewards/${name}_frames/${String(frame).padStart(2, '0')}`, svg, { scale: 2 });
        }
    }
}
