// Lets a level designer look at a city as the player will, without the game.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { group, roundedBox } from '#kit';
import { modelCity } from '../../assets/generators/areas/_city.mjs';
import { headingAt } from '../../assets/generators/areas/_scenery/paths.mjs';
import { TILE_TYPES } from '../../assets/generators/areas/_sources.mjs';
import { Bitmap } from './art/bitmap.mjs';
import { encodePng } from './art/png.mjs';
import { Builder } from './core/builder.mjs';
import { parseCommandLine, refuse } from './core/command_line.mjs';
import { bakeMesh, solidTriangles } from './model/mesh.mjs';
import { renderStill } from './model/still.mjs';

const USAGE = `Usage: node tools/assets/preview_area.mjs [options] CITY OUT.png
Draws assets/generators/areas/CITY.mjs from the board camera, with stand-in tiles, and counts its triangles.
  --tiles A,B     one view centred on each of these tiles (default 0,10,20,30)
  --across UNITS  how much ground a view shows across its middle (default 4.6)
  --size WxH      of each view (default 480x1040)
  --empty         before any landmark is bought
  --landmarks     instead, each landmark alone`;
const BOARD_PITCH = 50;
const LENS_DEGREES = 40;
const TILE_COLORS = ['purple', 'blue', 'pink', 'orange', 'teal', 'red', 'green'];
const LANDMARK_VIEW = { width: 390, height: 520, yaw: 20, pitch: 35, shadow: true };

const { values, positionals } = parseCommandLine(USAGE, {
    allowPositionals: true,
    options: {
        tiles: { type: 'string', default: '0,10,20,30' },
        across: { type: 'string', default: '4.6' },
        size: { type: 'string', default: '480x1040' },
        empty: { type: 'boolean' },
        landmarks: { type: 'boolean' },
    },
});

function standInTile({ type, at: [x, z], turn }) {
    const [size, color] = type === TILE_TYPES.Empty ? [0.36, 'white'] : [0.42, TILE_COLORS[type % TILE_COLORS.length]];
    return roundedBox(size, 0.08, size, color, { radius: 0.035 }).turnY(turn).move(x, 0, z);
}

function moversAtStart({ shape, points, starts, closed }) {
    const indexes = starts.map((start) => Math.floor(start * points.length));
    return indexes.map((index) => shape.turnY(headingAt(points, index, closed)).move(...points[index]));
}

function boardViews(area) {
    const standing = area.landmarks.map(({ shape, plot }) => shape.turnY(plot.turn).move(plot.at[0], 0, plot.at[1]));
    const extras = [area.tiles.map(standInTile), area.movers.map(moversAtStart), !values.empty && standing];
    const mesh = bakeMesh(group(area.environment, extras));
    const [width, height] = values.size.split('x').map(Number);
    const across = Number(values.across);
    const distance = (across * height) / width / 2 / Math.tan((LENS_DEGREES * Math.PI) / 360);
    return values.tiles.split(',').map((index) => {
        const [x, z] = area.tiles[index].at;
        const camera = { target: [x, 0, z], across, distance };
        return renderStill(mesh, new Map(), { width, height, yaw: 0, pitch: BOARD_PITCH, camera });
    });
}

function sideBySide(views) {
    const [{ width, height }] = views;
    const sheet = new Bitmap(width * views.length, height);
    views.forEach((view, index) => sheet.drawExtruded(view, { x: index * width, y: 0, width, height }, 0));
    return sheet;
}

function report(key, shape, parts = []) {
    const triangles = bakeMesh(shape).reduce((sum, batch) => sum + [...solidTriangles(batch)].length, 0);
    console.log(`${key}: ${triangles} triangles ${parts.join(', ')}`);
}

if (positionals.length !== 2 || !positionals[1].endsWith('.png')) refuse('expected CITY OUT.png; see --help');
const out = path.resolve(positionals[1]);
process.chdir(fileURLToPath(new URL('../..', import.meta.url)));
const script = `assets/generators/areas/${positionals[0]}.mjs`;
if (!fs.existsSync(script)) refuse(`there is no ${script}`);

const area = modelCity(new Builder(script), (await import(pathToFileURL(script))).city);
report(area.environmentKey, area.environment);
for (const { key, shape, parts } of area.landmarks) report(key, shape, parts);
const alone = ({ shape }) => renderStill(bakeMesh(shape), new Map(), LANDMARK_VIEW);
fs.writeFileSync(out, encodePng(sideBySide(values.landmarks ? area.landmarks.map(alone) : boardViews(area))));
