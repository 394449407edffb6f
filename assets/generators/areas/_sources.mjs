// Reads assets/areas/ and works out all that follows from it: ids, asset keys, the tiles' places, the movers' paths.
import { curve } from '#kit';
import { checkKeys, ContentError } from '../../../tools/assets/core/errors.mjs';
import { beside, headingAt, smoothPath } from './_scenery/paths.mjs';

export const TILE_TYPES = {
    Empty: 1,
    Start: 2,
    Airport: 3,
    Hospital: 4,
    Flags: 10,
    Countries: 20,
    ContinentAfrica: 30,
    ContinentNorthAmerica: 31,
    ContinentSouthAmerica: 32,
    ContinentEurope: 33,
    ContinentAsia: 34,
    ContinentOceania: 35,
    Bonus: 40,
    Chance: 50,
    DurovodIzavo: 60,
    ImageSeekrCities: 70,
    ImageSeekrPlaces: 71,
    Distance: 80,
    LocationMiniGameEntryPoint: 92,
};
export const REWARD_TYPES = { coins: 0, tickets: 1, multiplier: 7 };

const FOLDER = 'assets/areas';
const FILE_NAME = /\/(\d+)_(\w+)\.yaml$/;
const LOOP_POINTS_PER_TILE = 3;
const ROUTE_STEP = 0.3;

/** Every area, in the order of the journey. */
export function readAreas(build) {
    const areas = build.readFolder(FOLDER).map((file) => readArea(build, file));
    return areas.sort((a, b) => a.id - b.id);
}

export function readArea(build, file) {
    const [, number, slug] = FILE_NAME.exec(file) ?? [];
    if (!slug) throw new ContentError('an area is named like 0_paris.yaml', file);
    const source = build.readYaml(file);
    const id = Number(number);
    const modelKey = (name) => `areas/${slug}/${name}`;
    const loop = curve(source.loop, { steps: source.tiles.length * LOOP_POINTS_PER_TILE, closed: true });
    const routes = Object.fromEntries(Object.entries(source.routes).map(([name, route]) => [name, toRoute(route)]));
    return {
        ...source,
        id,
        slug,
        loop,
        routes,
        environmentKey: modelKey('environment'),
        tiles: source.tiles.map((name, index) => toTile(name, loop, index * LOOP_POINTS_PER_TILE, file)),
        newTiles: source.newTiles.map((name) => tileType(name, file)),
        landmarks: source.landmarks.map((landmark, place) => ({
            ...landmark,
            id: `${id}_${place}`,
            key: modelKey(landmark.model),
            iconKey: `Boards/Area_${id}/Upgrades/Icon_${id}_${place}`,
            imageUrl: `landmarks/${slug}/${landmark.model}.png`,
            bonus: landmark.bonus && toBonus(landmark.bonus),
        })),
        movers: source.movers.map((mover) => ({ ...toMover(mover, routes, file), key: modelKey(mover.model) })),
    };
}

function tileType(name, file) {
    if (!(name in TILE_TYPES)) throw new ContentError(`"${name}" is no tile type of the main board`, file);
    return TILE_TYPES[name];
}

/** A tile lies square to the path, by the quarter turn that leaves its icon most nearly upright. */
function toTile(name, loop, index, file) {
    const heading = headingAt(loop, index, true);
    return { type: tileType(name, file), at: loop[index], turn: heading - 90 * Math.round(heading / 90) };
}

function toBonus({ tile, permanent = false, ...reward }) {
    checkKeys(reward, Object.keys(REWARD_TYPES), 'a bonus');
    const [[kind, amount]] = Object.entries(reward);
    return { tile, permanent, type: REWARD_TYPES[kind], amount };
}

/** `path` is the ground plan, `heights` the height at each of its points. */
function toRoute({ points, height = 0, closed = false }) {
    const inSpace = points.map((point) => (point.length === 3 ? point : [point[0], height, point[1]]));
    const sampled = smoothPath(inSpace, { step: ROUTE_STEP, closed });
    return { path: sampled.map(([x, , z]) => [x, z]), heights: sampled.map(([, y]) => y), closed };
}

function toMover({ route: name, offset = 0, reverse = false, ...mover }, routes, file) {
    const route = routes[name];
    if (!route) throw new ContentError(`there is no route "${name}"`, file);
    const lane = beside(route.path, reverse ? -offset : offset, route.closed);
    const points = lane.map(([x, z], index) => [x, route.heights[index], z]);
    return { ...mover, closed: route.closed, points: reverse ? points.reverse() : points };
}
