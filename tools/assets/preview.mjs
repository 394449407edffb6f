// Lets an author look at models, art and icons without the game.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { builtPicture, builtPictureKeys } from './art/built_pictures.mjs';
import { searchIcons } from './art/icons.mjs';
import { encodePng } from './art/png.mjs';
import { renderSvg } from './art/render_svg.mjs';
import { findSvg, prepareSvg } from './art/svg.mjs';
import { svgSize } from './art/svg_markup.mjs';
import { Builder } from './core/builder.mjs';
import { parseCommandLine, refuse } from './core/command_line.mjs';
import { ContentError, describeError } from './core/errors.mjs';
import { hashOf } from './core/files.mjs';
import { runScript } from './core/scripts.mjs';
import { bakeMesh, solidTriangles, texturesOf } from './model/mesh.mjs';
import { renderStill } from './model/still.mjs';

const USAGE = `Usage: node tools/assets/preview.mjs [options] KEY... OUT.png
       node tools/assets/preview.mjs --find WORD...
Draws each KEY: a model script, an SVG of assets/art, an icon, or any picture of build/assets. "FOLDER/" stands for
every built picture below it. One KEY gives a picture with a clear background, several a labelled sheet.
  --size PIXELS        of each picture (default 640 for one, less for many)
  --yaw, --pitch DEG   where a model is seen from (default 30 and 25; write a negative one as --yaw=-30)
  --parts A,B          only these parts of a model
  --background COLOR   behind the pictures (default mist-dark on a sheet)
  --find               lists the icons whose names hold any WORD`;
const BUILT_ASSETS = 'build/assets';
const SHEET_WIDTH = 1600;
const LARGEST_SIZE = 640;
const LABEL_HEIGHT = 20;
const GAP = 10;

const text = { type: 'string' };
const { values, positionals } = parseCommandLine(USAGE, {
    allowPositionals: true,
    options: { size: text, yaw: text, pitch: text, parts: text, background: text, find: { type: 'boolean' } },
});

function drawFlat(key, size) {
    const svg = findSvg(key);
    if (svg) return renderSvg(prepareSvg(svg).text, size / Math.max(...svgSize(svg)));
    const built = builtPicture(BUILT_ASSETS, key);
    if (!built) throw new ContentError(`"${key}" is no model script, SVG, icon or built picture`);
    return built;
}

async function drawModel(script, size) {
    const discardingStore = { put: hashOf };
    const mesh = bakeMesh(await runScript(script, new Builder(script, discardingStore)));
    const triangles = mesh.reduce((sum, batch) => sum + [...solidTriangles(batch)].length, 0);
    console.log(`${script}: ${triangles} triangles; parts ${[...new Set(mesh.map((batch) => batch.part))].join(', ')}`);

    const textures = new Map(texturesOf(mesh).map((key) => [key, drawFlat(key, 256)]));
    const [yaw, pitch] = [values.yaw, values.pitch].map((angle) => angle && Number(angle));
    const parts = values.parts?.split(',');
    return renderStill(mesh, textures, { width: size, height: size, yaw, pitch, parts, shadow: true });
}

async function draw(key, size) {
    const script = key.endsWith('.mjs') ? key : `assets/models/${key}.mjs`;
    try {
        return fs.existsSync(script) ? await drawModel(script, size) : drawFlat(key, size);
    } catch (error) {
        console.error(`error: ${describeError(error, fs.existsSync(script) ? script : key)}`);
        process.exit(1);
    }
}

async function drawSheet(keys) {
    const fitting = Math.floor(SHEET_WIDTH / Math.ceil(Math.sqrt(keys.length * 1.5))) - GAP;
    const size = Number(values.size ?? Math.min(LARGEST_SIZE, fitting));
    if (keys.length === 1 && !values.background) return draw(keys[0], size);

    const columns = Math.max(1, Math.min(keys.length, Math.floor(SHEET_WIDTH / (size + GAP))));
    const [cellWidth, cellHeight] = [size + GAP, size + GAP + LABEL_HEIGHT];
    let cells = '';
    for (const [index, key] of keys.entries()) {
        const png = encodePng(await draw(key, size)).toString('base64');
        const [x, y] = [GAP + (index % columns) * cellWidth, GAP + Math.floor(index / columns) * cellHeight];
        const label = path.basename(key);
        cells += `<image x="${x}" y="${y}" width="${size}" height="${size}" href="data:image/png;base64,${png}"/>
            <text x="${x + size / 2}" y="${y + size + 15}" font-size="12" text-anchor="middle">${label}</text>`;
    }
    const rows = Math.ceil(keys.length / columns);
    const frame = `width="${GAP + columns * cellWidth}" height="${GAP + rows * cellHeight}"`;
    const background = `<rect ${frame} fill="${values.background ?? 'mist-dark'}"/>`;
    return renderSvg(prepareSvg(`<svg ${frame} fill="ink">${background}${cells}</svg>`).text, 1);
}

if (values.find) {
    console.log(searchIcons(positionals).join('\n'));
} else {
    if (positionals.length < 2 || !positionals.at(-1).endsWith('.png')) refuse('expected KEY... OUT.png; see --help');
    const out = path.resolve(positionals.pop());
    process.chdir(fileURLToPath(new URL('../..', import.meta.url)));
    const keys = positionals.flatMap((key) => (key.endsWith('/') ? builtPictureKeys(BUILT_ASSETS, key) : key));
    fs.writeFileSync(out, encodePng(await drawSheet(keys)));
}
