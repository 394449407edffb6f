import { Resvg } from '@resvg/resvg-js';
import { ContentError } from '../core/errors.mjs';
import { Bitmap } from './bitmap.mjs';
import { FONT_FILES } from './fonts.mjs';

export function renderSvg(svg, scale) {
    // Inner shadows, which most icons have, leave jagged edges: such pictures are drawn at twice the size and halved.
    const hasFilters = svg.includes('<feComposite');
    const { width, height, pixels } = hasFilters ? halve(render(svg, scale * 2)) : render(svg, scale);
    return Bitmap.fromPremultiplied(width, height, pixels);
}

function render(svg, scale) {
    const fontFiles = svg.includes('<text') ? Object.values(FONT_FILES) : [];
    const font = { loadSystemFonts: false, fontFiles, defaultFontFamily: 'Nunito' };
    try {
        return new Resvg(svg, { font, fitTo: { mode: 'zoom', value: scale } }).render();
    } catch (error) {
        throw new ContentError(error.message);
    }
}

function halve({ width: fullWidth, height: fullHeight, pixels: full }) {
    const [width, height, stride] = [fullWidth >> 1, fullHeight >> 1, fullWidth * 4];
    const pixels = new Uint8Array(width * height * 4);
    for (let y = 0, to = 0; y < height; y++) {
        for (let x = 0; x < width; x++) {
            const corner = 2 * y * stride + 2 * x * 4;
            for (let at = corner; at < corner + 4; at++)
                pixels[to++] = (full[at] + full[at + 4] + full[at + stride] + full[at + stride + 4] + 2) >> 2;
        }
    }
    return { width, height, pixels };
}
