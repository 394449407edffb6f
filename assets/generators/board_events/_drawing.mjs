// Short forms of SVG for the tile events' pictures.
export { line, oval, shape } from '../characters/_host_figure.mjs';

export const svg = (width, height, markup) => `<svg viewBox="0 0 ${width} ${height}">${markup}</svg>`;

export const box = (x, y, width, height, fill, radius = 0) =>
    `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${radius}" fill="${fill}"/>`;

export const dot = (x, y, radius, fill) => `<circle cx="${x}" cy="${y}" r="${radius}" fill="${fill}"/>`;

/** Another picture, by its middle. */
export const picture = (key, x, y, size, degrees = 0) =>
    `<image href="${key}" x="${x - size / 2}" y="${y - size / 2}" width="${size}" height="${size}"
            transform="rotate(${degrees} ${x} ${y})"/>`;

export const label = (text, x, y, size, fill, anchor = 'middle') =>
    `<text x="${x}" y="${y}" font-size="${size}" fill="${fill}" text-anchor="${anchor}">${text}</text>`;

export const stitches = (d, color, width = 1.4) =>
    `<path d="${d}" fill="none" stroke="${color}" stroke-width="${width}" stroke-linecap="round"
           stroke-dasharray="${width * 2} ${width * 2.4}"/>`;

export const sparkle = (x, y, size, fill = 'white') =>
    `<path transform="translate(${x} ${y}) scale(${size})" fill="${fill}"
           d="M0 -1Q.15 -.15 1 0Q.15 .15 0 1Q-.15 .15 -1 0Q-.15 -.15 0 -1Z"/>`;

/** Defines the fill `url(#id)`, from top to bottom. */
export const gradient = (id, top, bottom) =>
    `<linearGradient id="${id}" x2="0" y2="1"><stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>`;

export const repeat = (count, draw) => Array.from({ length: count }, (_, index) => draw(index)).join('');

/** Wedges of light round a point. */
export const rays = (x, y, count, fill) =>
    repeat(count, (i) => {
        const half = 1500 / count;
        return `<path transform="translate(${x} ${y}) rotate(${(i * 360) / count})" d="M0 0L${-half} -1000H${half}Z" fill="${fill}"/>`;
    });
