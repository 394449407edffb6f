import { GUTTER, packPages } from '../art/atlas_packer.mjs';
import { Bitmap } from '../art/bitmap.mjs';
import { decodePng, encodePng } from '../art/png.mjs';

/**
 * Packs a group's sprites into pages, those of each scale apart: the game sends a page to the graphics device with as
 * much detail as its sprites of the lowest scale need, so that one soft picture made at a low scale would keep a whole
 * page of sharp ones at their full size. Beside the files, a `place` for each sprite tells models its UV rectangle.
 */
export default function ({ key, sprites }, store) {
    const scales = [...new Set(sprites.map((sprite) => sprite.scale ?? 1))].sort((a, b) => b - a);
    const pages = scales.flatMap((scale) => packPages(sprites.filter((sprite) => (sprite.scale ?? 1) === scale)));
    return pages.flatMap((page, index) => {
        const texture = `atlas/${key}_${index}`;
        const bitmap = new Bitmap(page.width, page.height);
        const products = page.cells.flatMap((cell) => {
            bitmap.drawExtruded(decodePng(store.get(cell.sprite.blob)), cell, GUTTER);
            return describeSprite(cell, page, texture, store);
        });
        return [...products, { type: 'file', path: `${texture}.png`, blob: store.put(encodePng(bitmap)) }];
    });
}

function describeSprite(cell, page, texture, store) {
    const { key, width, height, border, scale, field } = cell.sprite;
    const [x, y] = [cell.x + GUTTER, cell.y + GUTTER];
    const description = { Texture: texture, Rect: [x, y, width, height], Border: border, Scale: scale, Field: field };
    const json = JSON.stringify(description);
    const uvRect = [x / page.width, y / page.height, width / page.width, height / page.height];
    return [
        { type: 'file', path: `${key}.sprite.json`, blob: store.put(json) },
        { type: 'place', key, texture, uvRect },
    ];
}
