/** Round each sprite, and also the grid that cells lie on: one texel of the second mip level. */
export const GUTTER = 4;
const PAGE_SIZE = 2048;
const PAGE_WIDTHS = [256, 512, 1024, PAGE_SIZE];

const cellLength = (pixels) => Math.ceil(pixels / GUTTER) * GUTTER + 2 * GUTTER;

/** Lays sprites on shelves, tallest first. Gives pages `{width, height, cells: [{x, y, width, height, sprite}]}`. */
export function packPages(sprites) {
    const cells = sprites
        .map((sprite) => ({ width: cellLength(sprite.width), height: cellLength(sprite.height), sprite }))
        .sort((a, b) => b.height - a.height || b.width - a.width);
    const area = cells.reduce((sum, cell) => sum + cell.width * cell.height, 0);
    const widest = Math.max(...cells.map((cell) => cell.width));
    const width = PAGE_WIDTHS.find((side) => side >= widest && side * side >= area) ?? Math.max(PAGE_SIZE, widest);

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
