// White arrows and chevrons in all four directions, so that no template has to turn one.
const TURNS = { right: 0, down: 90, left: 180, up: 270 };
const SHAPES = {
    arrow: '<path d="M6 16.5H20V8L34 20L20 32V23.5H6Z" fill="white" stroke-width="5"/>',
    chevron: '<path d="M15 8L27 20L15 32" fill="none" stroke-width="7.5"/>',
};

export default function (build) {
    for (const [name, shape] of Object.entries(SHAPES)) {
        for (const [direction, degrees] of Object.entries(TURNS)) {
            const svg = `<svg viewBox="0 0 40 40" stroke="white" stroke-linecap="round" stroke-linejoin="round">
                <g transform="rotate(${degrees} 20 20)">${shape}</g>
            </svg>`;
            build.sprite(`kit/${name}_${direction}`, svg);
        }
    }
}
