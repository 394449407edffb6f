/** A country's flag, 640 by 480. */
export function flagSvg(build, code) {
    const svg = build.readText(`node_modules/flag-icons/flags/4x3/${code.toLowerCase()}.svg`);
    // The renderer skips the markers of a path without paint, which would cost the United States its stars.
    return svg.replace('fill="none" marker-mid', 'fill="none" stroke="#000" stroke-opacity="0" marker-mid');
}
