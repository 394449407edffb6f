// The kit's white nine-slice shapes, which a template tints.
const RADII = [4, 6, 8, 10, 12, 14, 16, 18, 20, 24, 28, 32];
const OUTLINE_RADII = [8, 12, 16, 20, 24];
const OUTLINE_WIDTH = 3;
const PILL_RADIUS = 32;
const MIDDLE = 4;

function rounded(radius, strokeWidth = 0) {
    const side = 2 * radius + MIDDLE;
    const inset = strokeWidth / 2;
    const paint = strokeWidth ? `fill="none" stroke="white" stroke-width="${strokeWidth}"` : 'fill="white"';
    return `<svg viewBox="0 0 ${side} ${side}" data-border="${radius + 1}">
        <rect x="${inset}" y="${inset}" width="${side - strokeWidth}" height="${side - strokeWidth}"
              rx="${radius - inset}" ${paint}/>
    </svg>`;
}

export default function (build) {
    for (const radius of RADII) build.sprite(`kit/round_${radius}`, rounded(radius));
    for (const radius of OUTLINE_RADII) build.sprite(`kit/outline_${radius}`, rounded(radius, OUTLINE_WIDTH));
    build.sprite('kit/pill', rounded(PILL_RADIUS));
}
