// Kitzbühel in winter: chalets, firs and a Christmas market under the peaks, with a cable car, a railway and a stream.
import { box, disc, group, ico, mix, ribbon, tube } from '#kit';
import { every, flat, hills, LAYER, patches, placeAt, plots } from '../_scenery/ground.mjs';
import { pond, range, riverLand, terrain, walkway, wall } from '../_scenery/ground.mjs';
import { beside, closeUp, contains, distanceTo, smoothPath, stations } from '../_scenery/paths.mjs';
import { snowyFir } from '../_scenery/plants.mjs';
import { balloon, bench, person, streetLamp } from '../_scenery/props.mjs';
import { isInView, isNear, KERB_HEIGHT } from '../_scenery/site.mjs';
import { carriage } from '../_scenery/vehicles.mjs';
import { chalet, christmasTree, gondola, liftStation, marketHut, pylon } from './buildings.mjs';
import { skier, slalomFlag, SNOW, snowman, TIMBER } from './buildings.mjs';

const GROUND = '#E4EFFD';
const DRIFTS = ['#F4F9FF', '#D5E5FA'];
const TRODDEN = '#C6D3EE';
const ROCK = '#8E9AC4';
const PAVING = {
    paving: '#C79A7C',
    kerb: '#9C7260',
    inlay: '#BFE4FA',
    accents: ['#F4665A', '#1FA56F', '#FF9F2E', '#4F8FF0', '#9B6DF5'],
};
const STREAM = { ground: GROUND, quay: '#F4F9FF', shallow: '#8FE0F7', deep: '#3FAAEA' };
const STREAM_WIDTH = 0.6;
const CABLE_GAUGE = 0.14;

const PEAKS = hills(
    [
        [-0.9, 8.6, 2.5, 2.3], [3, 7.7, 2.9, 1.6], [-4.2, 7.6, 2.8, 2], [-6.8, 3.4, 2.7, 1.8], [6.6, 4.4, 2.8, 1.9],
        [1.4, 11, 3.4, 3], [-4, 11.6, 3.4, 2.8], [6, 10.4, 3.6, 2.7], [-8.4, 8.6, 3.4, 2.6], [-8.2, -0.8, 2.6, 1.4],
        [8.4, 0, 2.6, 1.5], [-1, 14.5, 3.6, 3],
    ],
    1.25,
);
const PISTES = [
    [[2.6, 7.1], [1.9, 6.5], [2.1, 5.7], [1.4, 4.7]],
    [[-4, 6.9], [-3.3, 6.2], [-3.5, 5.3], [-2.7, 4.4]],
].map((points) => smoothPath(points, { step: 0.15 }));
const LANES = [
    [[-2.6, -4.3], [-3.9, -3], [-4, -0.5], [-3.9, 1.6], [-3.4, 3.6]],
    [[3.9, -0.2], [4, -1.6], [3.6, -3.3]],
    [[-3.95, -2.2], [-6, -2.9], [-10, -3.3]],
    [[4, -1.6], [6, -2.2], [10, -2.7]],
].map((points) => smoothPath(points));

/** Snow, with rock showing on some of the steep facets below the summits. */
function slopeColor(height, steepness) {
    const grain = (steepness * 17) % 1;
    const isBare = steepness > 0.85 && height > 0.5 && height < 1.8 && grain < 0.55;
    return isBare
        ? mix(ROCK, '#B4BEDD', grain * 2)
        : mix('#D3E3FA', '#F4F9FF', Math.min(1, height * 0.4 + grain * 0.5));
}

const sprig = (chance) =>
    chance.chance(0.6) ? snowyFir(chance, false).scale(0.38) : ico(0.05, '#FFFFFF', { detail: 0 }).scale(1.4, 0.8, 1.1);

export function environment(site, area) {
    const stream = area.routes.stream.path;
    site.heightAt = PEAKS;
    riverLand(site, stream, STREAM_WIDTH, STREAM);
    patches(site, 220, DRIFTS, (at) => distanceTo(stream, at) > 0.9 && PEAKS(at) === 0);
    site.add(terrain(PEAKS, 0.42, site.chance, slopeColor));
    site.add(
        walkway(area, PAVING),
        plots(area, { ...PAVING, paving: '#E6CDB5' }, snowyFir(site.chance, false).scale(0.24)),
    );
    railway(site, area.routes.railway.path);
    cableCar(site, area.routes.cable);
    for (const piste of PISTES) skiRun(site, piste);
    townSquare(site, area);
    village(site, area);
    forest(site, area);
}

function railway(site, path) {
    const sleepers = stations(path, 0.13).filter(({ at }) => isInView(at));
    site.reserve(path, 0.36);
    site.add(
        ribbon(path, 0.3, '#B9C4E2').up(LAYER.pavement),
        sleepers.map((station) => placeAt(flat(0.22, 0.05, '#9C6A48'), station, LAYER.road)),
        [-0.06, 0.06].map((offset) => ribbon(path, 0.018, '#55618F', { offset }).up(0.02)),
    );
}

function cableCar(site, { path, heights }) {
    const heightOf = (index) => heights[index] + KERB_HEIGHT;
    const cable = (offset) =>
        tube(
            beside(path, offset).map(([x, z], index) => [x, heightOf(index), z]),
            0.008,
            '#46527E',
            { sides: 3 },
        );
    const last = path.length - 1;
    site.add(cable(-CABLE_GAUGE), cable(CABLE_GAUGE));
    for (const index of [0, last])
        site.put(liftStation(0.62, heightOf(index) - PEAKS(path[index]) + 0.06, 0.5), path[index], -5);
    for (let index = 5; index < last - 2; index += 5)
        site.put(pylon(heightOf(index) - PEAKS(path[index]), CABLE_GAUGE), path[index], -5);
    site.reserve(path, 0.6);
}

function skiRun(site, piste) {
    const { chance } = site;
    const onSlope = (path) => path.map(([x, z]) => [x, PEAKS([x, z]) + 0.035, z]);
    site.add([-0.03, 0.03].map((offset) => ribbon(onSlope(beside(piste, offset)), 0.018, '#A9C4EE')));
    stations(piste, 0.4).forEach(({ at, heading }, index) => {
        if (index % 3 === 1) site.put(skier(chance).up(0.02), at, heading);
        else site.put(slalomFlag(index % 2 ? '#F4413F' : '#2F7FF0').move(index % 2 ? 0.16 : -0.16, 0, 0), at);
    });
    site.reserve(piste, 0.65);
}

function townSquare(site, { loop }) {
    const { chance } = site;
    const rink = smoothPath([[0.3, -2.1], [0.55, -2.7], [1.3, -2.65], [1.7, -2.1], [1.35, -1.65], [0.7, -1.65]], {
        step: 0.14,
        closed: true,
    });
    pond(site, rink, { rim: '#E8483C', shallow: '#BDEFFF', deep: '#7CCDF7' });
    site.add(placeAt(person(chance), { at: [0.95, -2.2] }), placeAt(person(chance), { at: [1.5, -2.05] }));

    const square = [-0.6, -0.3];
    site.add(placeAt(disc(0.82, TRODDEN), { at: square }, LAYER.pavement));
    site.put(christmasTree(), square);
    for (const [x, z, turn] of [[-1.25, -0.35, -50], [-1.1, 0.15, -25], [-0.1, 0.2, 25], [0.08, -0.3, 50]])
        site.put(marketHut(chance), [x, z], turn);
    site.scatter(0.26, person, { where: ([x, z]) => Math.hypot(x - square[0], z - square[1]) < 0.8 });
    for (const points of [
        [[0, -3.4], [0.05, -2], [-0.3, -1]],
        [[-0.3, 0.4], [0.1, 1.3], [0.05, 3.2]],
        [[0.1, 1], [1.2, 0.75], [2.2, 0.7]],
    ]) {
        const walk = smoothPath(points);
        site.add(ribbon(walk, 0.18, TRODDEN).up(LAYER.pavement));
        site.line(walk, person, { gap: 0.6 });
        site.reserve(walk, 0.16);
    }
    site.reserve([square, [-0.59, -0.3]], 1.5);

    const south = beside(loop, -0.78, true)
        .filter(([, z]) => z < -3.3)
        .sort((a, b) => a[0] - b[0]);
    let count = 0;
    site.line(south, () => [marketHut, marketHut, snowman, marketHut, bench][count++ % 5](chance), { gap: 0.12 });
    site.line(closeUp(beside(loop, -0.44, true)), () => streetLamp(), { gap: 1 });
}

function village(site, { loop, routes: { stream } }) {
    for (const lane of LANES) {
        site.add(
            ribbon(lane, 0.3, TRODDEN).up(LAYER.pavement),
            [-0.06, 0.06].map((offset) => ribbon(lane, 0.03, '#AEBDE0', { offset }).up(LAYER.road)),
        );
        site.add([lane[0], lane.at(-1)].map((at) => placeAt(disc(0.24, TRODDEN, { sides: 14 }), { at }, LAYER.paint)));
        site.reserve(lane, 0.3);
    }
    const footbridge = [[-0.6, -5.95], [-0.55, -6.95]];
    const rails = [-0.13, 0.13].map((offset) =>
        wall(beside(footbridge, offset), 0.025, 0.03, 0.1, SNOW, { sides: TIMBER }),
    );
    site.add(every(footbridge, 0.09, box(0.26, 0.03, 0.075, TIMBER)), rails);
    site.reserve([footbridge[0], [-0.5, -7.6]], 0.4);

    const isLowland = (at) => PEAKS(at) < 0.22 && !contains(loop, at);
    for (const { at } of stations(closeUp(beside(loop, -0.9, true)), 0.15))
        site.tryPut(chalet(site.chance, true).scale(0.9), at, site.chance.range(-12, 12), 1.05);
    site.line(beside(stream.path, 1), chalet, { gap: 0.3 });
    site.scatter(0.65, chalet, { where: isLowland, turn: 22, share: 1.25 });
    const isByTown = (at) => isNear(at) && PEAKS(at) === 0;
    site.scatter(1.9, snowman, { where: isByTown, turn: 25, share: 1.2 });
    site.scatter(1.1, person, { where: isByTown });
}

function forest(site, { loop }) {
    const isByLoop = (at) => contains(loop, at) || distanceTo(loop, at) < 1.2;
    const isBelowTreeLine = (at) => PEAKS(at) < site.chance.range(0.5, 1.2);
    site.scatter(0.34, snowyFir, { where: isByLoop, share: 0.72 });
    site.scatter(0.44, (chance, near) => snowyFir(chance, near).up(-0.03), {
        where: (at) => !isByLoop(at) && isBelowTreeLine(at),
        share: 0.6,
    });
    site.scatter(0.42, sprig, { where: isByLoop });
}

export const movers = {
    railcar: () =>
        group(carriage(0.52, '#FFF3DC', '#E8302F').scale(1.15, 1.1, 1), box(0.13, 0.02, 0.44, '#35456E').up(-0.015)).up(
            0.01,
        ),
    gondola,
    skater: person,
    balloon: () => balloon(['#FFC533', '#F4513F']),
};

export const setting = {
    ...PAVING,
    paving: '#E6CDB5',
    ground: GROUND,
    patch: DRIFTS[0],
    tree: snowyFir,
    house: chalet,
    sprig,
    skyline: (chance, reach) =>
        range(chance, reach, {
            height: 2.3,
            sharpness: 1.2,
            colorOf: (height, steepness) => mix(slopeColor(height, steepness * 0.8), '#D5E8FF', 0.3),
        }),
};
