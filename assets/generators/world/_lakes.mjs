// The world's lakes, from the shorelines of the GSHHG, whose lakes are a level of their own: 1 is the coast of the sea,
// 2 the shore of a lake, 3 the coast of an island in a lake. Debian's `gmt` ships them and dumps them as lines.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import polygonClipping from 'polygon-clipping';

const LAKE = 2;
const ISLAND_IN_LAKE = 3;

/** Ends of lines meet to within this, in degrees: a millionth of the data's smallest bin. */
const MEETING = 6;

const read = new Map();

/**
 * The water of every lake of at least `leastKm2`, less its islands of that size, as polygons of longitude and latitude
 * (a ring is `[[lng, lat], ...]`, closed, the outline first), and in no particular orientation.
 *
 * @param detail 'l' (shores to some 5 km) or 'i' (to some 1 km)
 */
export function readLakes(build, detail, leastKm2) {
    const data = path.join(gmt(['--show-sharedir']).trim(), 'coast');
    build.readBytes(path.join(data, `binned_GSHHS_${detail}.nc`));
    const key = `${detail} ${leastKm2}`;
    if (!read.has(key)) read.set(key, water(dump(detail, leastKm2)));
    return read.get(key);
}

/** The shores of lakes and of their islands, not of wide rivers, in pieces cut at the bins of the data. */
function dump(detail, leastKm2) {
    const text = gmt(['coast', '-Rd', `-D${detail}`, `-A${leastKm2}/${LAKE}/${ISLAND_IN_LAKE}+l`, '-W', '-M']);
    const pieces = [];
    for (const line of text.split('\n')) {
        if (line.startsWith('>')) pieces.push({ level: Number(/Level (\d)/.exec(line)[1]), points: [] });
        else if (line.trim()) pieces.at(-1).points.push(line.split('\t').map(Number));
    }
    return pieces;
}

/** Runs in a folder of its own, which takes the notes that the tool leaves in the working folder. */
function gmt(args) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kelmora-gmt-'));
    try {
        return execFileSync('gmt', args, { cwd: folder, encoding: 'utf8', maxBuffer: 1 << 28 });
    } finally {
        fs.rmSync(folder, { recursive: true });
    }
}

/** Joins the pieces of each shore into one ring, and takes the islands out of the lakes. */
function water(pieces) {
    const at = ([lng, lat], level) => `${level} ${lng.toFixed(MEETING)} ${lat.toFixed(MEETING)}`;
    const isClosed = (points) => at(points[0], 0) === at(points.at(-1), 0);
    const startingAt = new Map(pieces.map((piece) => [at(piece.points[0], piece.level), piece]));
    const joined = new Set();
    const rings = { [LAKE]: [], [ISLAND_IN_LAKE]: [] };
    for (const piece of pieces) {
        if (joined.has(piece)) continue;
        joined.add(piece);
        const ring = [...piece.points];
        while (!isClosed(ring)) {
            const next = startingAt.get(at(ring.at(-1), piece.level));
            if (!next || joined.has(next)) throw new Error(`a shore of level ${piece.level} stops at ${ring.at(-1)}`);
            joined.add(next);
            ring.push(...next.points.slice(1));
        }
        rings[piece.level].push(ring);
    }
    const polygons = (level) => rings[level].map((ring) => [ring]);
    return polygonClipping.difference(polygons(LAKE), ...polygons(ISLAND_IN_LAKE));
}
