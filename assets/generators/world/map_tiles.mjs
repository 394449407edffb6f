// The Web-Mercator world as 8 x 8 tiles. Columns count from the west, rows from the south.
import { geoMercator, geoPath } from 'd3-geo';
import { chooseColors, readLands, withLakes } from './_countries.mjs';
import { readLakes } from './_lakes.mjs';

const TILES = 8;
const TILE_SIZE = 512;
const OVERDRAW = 16;
const WHOLE_TILE = { Rect: [0, 0, TILE_SIZE, TILE_SIZE], Border: [0, 0, 0, 0], Scale: 1 };
const SEA = '#8FD3F4';
const SHALLOWS = '#A5DEF8';
/** In square kilometres: a smaller lake, seen as closely as the game shows the map, would be a fleck. */
const LEAST_LAKE_KM2 = 600;

/** A square grid that starts on the world's last tile can reach this far. */
const LARGEST_ID = 2 * (TILES - 1);

function tile(content) {
    return `<svg viewBox="0 0 ${TILE_SIZE} ${TILE_SIZE}" stroke-linejoin="round">
        <rect width="${TILE_SIZE}" height="${TILE_SIZE}" fill="${SEA}"/>${content}
    </svg>`;
}

/** The globe is turned so that the tile is central: land is then cut only on its far side, never at a tile's edge. */
function drawLands(lands, colors, column, row) {
    const middleLongitude = -180 + ((column + 0.5) * 360) / TILES;
    const projection = geoMercator()
        .rotate([-middleLongitude, 0])
        .scale((TILES * TILE_SIZE) / (2 * Math.PI))
        .translate([TILE_SIZE / 2, (row + 1 - TILES / 2) * TILE_SIZE])
        .clipExtent([[-OVERDRAW, -OVERDRAW], [TILE_SIZE + OVERDRAW, TILE_SIZE + OVERDRAW]]);
    const path = geoPath(projection).digits(2);
    const shapes = lands.map((land, index) => ({ d: path(land.shape), color: colors[index] })).filter(({ d }) => d);
    const layer = (paint) => shapes.map(({ d, color }) => `<path d="${d}" ${paint(color)}/>`).join('');
    return (
        layer(() => `fill="none" stroke="${SHALLOWS}" stroke-width="9"`) +
        layer(() => 'fill="none" stroke="white" stroke-width="2.4"') +
        layer((color) => `fill="${color}"`) +
        layer(() => 'fill="none" stroke="white" stroke-width="0.8"')
    );
}

/** The whole world in one picture, for the view that scrolls round it. */
function wholeWorld(lands, colors) {
    const size = 4 * TILE_SIZE;
    const path = geoPath(geoMercator().scale(size / (2 * Math.PI)).translate([size / 2, size / 2])).digits(1);
    const shapes = lands.map((land, index) => `<path d="${path(land.shape) ?? ''}" fill="${colors[index]}"/>`);
    return `<svg viewBox="0 0 ${size} ${size}">
        <rect width="${size}" height="${size}" fill="${SEA}"/><g stroke="white" stroke-width="0.6">${shapes.join('')}</g>
    </svg>`;
}

export default function (build) {
    const lands = withLakes(readLands('50m'), readLakes(build, 'i', LEAST_LAKE_KM2));
    const colors = chooseColors(lands);
    build.png('GeoMap/world', wholeWorld(lands, colors));
    build.png('GeoMap/open_sea', tile(''));
    for (let row = 0; row <= LARGEST_ID; row++) {
        for (let column = 0; column <= LARGEST_ID; column++) {
            const key = `GeoMap/${column}_${row}`;
            if (column < TILES && row < TILES) {
                build.png(key, tile(drawLands(lands, colors, column, row)));
                continue;
            }
            const Texture = row < TILES ? `GeoMap/${column % TILES}_${row}` : 'GeoMap/open_sea';
            build.json(`${key}.sprite`, { Texture, ...WHOLE_TILE });
        }
    }
}
