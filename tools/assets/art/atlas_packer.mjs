/** Round each sprite, and also the grid that cells lie on: one texel of the second mip level. */
export const GUTTER = 4;
const PAGE_SIZE = 2048;
/** The widths tried for the shelves, this far apart. */
const WIDTH_STEP = 16 * GUTTER;

const cellLength = (pixels) => Math.ceil(pixels / GUTTER) * GUTTER + 2 * GUTTER;

/**
 * Lays sprites on shelves, tallest first, on as few pages as may be, and as wide as leaves the fewest pixels to upload
 * then, since a page is uploaded whole for any of its sprites. Gives pages
 * `{width, height, cells: [{x, y, width, height, sprite}]}`.
 */
export function packPages(sprites) {
    const cells = sprites
        .map((sprite) => ({ width: cellLength(sprite.width), height: cellLength(sprite.height), sprite }))
        .sort((a, b) => b.height - a.height || b.width - a.width);
    const widest = Math.max(...cells.map((cell) => cell.width));
    let best = packOnShelves(cells, Math.max(PAGE_SIZE, widest));
    for (let width = widest; width < PAGE_SIZE; width += WIDTH_STEP) {
        const pages = packOnShelves(cells, width);
        const isSmaller = pages.length === best.length && pixelsOf(pages) < pixelsOf(best);
        if (pages.length < best.length || isSmaller) best = pages;
    }
    return best;
}

function pixelsOf(pages) {
    return pages.reduce((sum, page) => sum + page.width * page.height, 0);
}

function packOnShelves(cells, width) {
    const pages = [];
    const shelves = [];
    for (const cell of cells) {
        let shelf = shelves.find(({ used }) => used + cell.width <= width);
        if (!shelf) {
            const isFull = pages.length === 0 || pages.at(-1).height + cell.height > PAGE_SIZE;
            if (isFull) pages.push({ width: 0, height: 0, cells: [] });
            const page = pages.at(-1);
            shelf = { page, y: page.height, used: 0 };
            shelves.push(shelf);
            page.height += cell.height;
        }
        shelf.page.cells.push({ ...cell, x: shelf.used, y: shelf.y });
        shelf.used += cell.width;
        shelf.page.width = Math.max(shelf.page.width, shelf.used);
    }
    return pages;
}
