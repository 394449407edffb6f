// White shapes that are drawn round a centre.
const RAYS = 12;
const SPINNER_DOTS = 10;

function around(count, draw) {
    const turned = (_, index) => `<g transform="rotate(${(360 * index) / count})">${draw(index)}</g>`;
    return Array.from({ length: count }, turned).join('');
}

function rays(fadeFrom) {
    const halfWidth = 256 * Math.tan(Math.PI / RAYS / 2);
    return `<svg viewBox="-256 -256 512 512">
        <radialGradient id="fade" cx="0" cy="0" r="254" gradientUnits="userSpaceOnUse">
            <stop offset="${fadeFrom}" stop-color="white"/><stop offset="1" stop-color="white/0"/>
        </radialGradient>
        ${around(RAYS, () => `<path d="M0 0L${-halfWidth} -256H${halfWidth}Z" fill="url(#fade)"/>`)}
    </svg>`;
}

function spinner() {
    const dot = (index) => {
        const weight = (index + 1) / SPINNER_DOTS;
        return `<circle cy="-24" r="${3 + 3.4 * weight}" fill="white" opacity="${0.15 + 0.85 * weight}"/>`;
    };
    return `<svg viewBox="-32 -32 64 64">${around(SPINNER_DOTS, dot)}</svg>`;
}

export default function (build) {
    build.sprite('kit/rays', rays(0.2), { scale: 1 });
    build.sprite('kit/sunburst', rays(0.75), { scale: 2 });
    build.sprite('kit/spinner', spinner());
}
