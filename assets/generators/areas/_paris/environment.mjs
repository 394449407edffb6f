// Paris in spring: the Seine crosses the loop, gardens fill it, and boulevards of mansard houses lie all round.
import { box, disc, group, mix, panel, ribbon, times } from '#kit';
import { finial, onWalls, spread } from '../_scenery/building_parts.mjs';
import { bridges, flat, LAYER, patches, placeAt, plots, range, riverLand, road } from '../_scenery/ground.mjs';
import { ROAD_WIDTH, traffic, walkway, wall, WATER_LEVEL, zebra } from '../_scenery/ground.mjs';
import { beside, closeUp, contains, distanceTo, smoothPath, stations } from '../_scenery/paths.mjs';
import { bush, flowers, poplar, roundTree, topiary } from '../_scenery/plants.mjs';
import { balloon, bench, BRIGHT, cafeTable, fountain, person, stall, streetLamp } from '../_scenery/props.mjs';
import { isNear, WALKWAY_WIDTH } from '../_scenery/site.mjs';
import { anyCar, bus, car, hull } from '../_scenery/vehicles.mjs';
import { carousel, house, windmill } from './buildings.mjs';

const LAWN = '#8FD65E';
const LAWN_TONES = ['#9DDF69', '#82CD58'];
const GRAVEL = '#F8E8C4';
const HEDGE = '#3DAA4E';
const LEAVES = ['#4FBF4F', '#37A956', '#7ACB45'];
const BLOSSOM = ['#FFA6CC', '#FF8FBF', '#FFC4DC'];
const BLOOMS = ['#FF5C7A', '#FFD84A', '#FFFFFF', '#B58CFF'];
const PAVING = {
    paving: '#EBCF9C',
    kerb: '#D9B988',
    inlay: '#A5E072',
    accents: ['#F0719F', '#4FA3F0', '#A37DFA', '#FF9F43', '#F4665A'],
};
const STREET = { pavement: '#F1E4CC', asphalt: '#A3ABC6' };
const SEINE = { ground: LAWN, quay: '#F1DFBA', shallow: '#63CFF5', deep: '#2FA3EC' };
const SEINE_WIDTH = 0.92;

// Each runs from west to east and has houses on its north side.
const STREETS = [
    [[-9, -7.4], [-4, -6.9], [0, -7.2], [4, -6.9], [9, -7.4]],
    [[-9, -9.1], [-4, -8.6], [0, -8.9], [4, -8.6], [9, -9.1]],
    [[-9, -5.5], [-5.5, -5.2], [-2.3, -4.7]],
    [[2.3, -4.7], [5.5, -5.2], [9, -5.5]],
    [[-9, -3.6], [-6, -3.3], [-3.8, -2.8]],
    [[3.8, -2.8], [6, -3.1], [9, -3]],
    [[-9, 2], [-6, 2.4], [-3.85, 2.9]],
    [[3.85, 2.9], [6, 2.8], [9, 3.4]],
    [[-9, 4], [-6, 4.3], [-3.5, 4.8]],
    [[3.3, 4.7], [6, 4.7], [9, 5.3]],
    [[-9, 6], [-5.5, 6.2], [-2.4, 6.2]],
    [[1.5, 6.15], [5, 6.6], [9, 7.2]],
    [[-9, 7.9], [-4, 8.1], [0, 8.5], [4, 8.4], [9, 9]],
    [[-9, 9.8], [-4, 10], [0, 10.4], [4, 10.3], [9, 10.9]],
    [[-9, 11.7], [-4, 11.9], [0, 12.3], [4, 12.2], [9, 12.8]],
].map((points) => smoothPath(points, { step: 0.6 }));
const AVENUES = [
    [[-1.9, 6.4], [-3, 10], [-4.4, 15]],
    [[1.2, 6.25], [2.4, 10], [3.8, 15]],
    [[0.9, -4.9], [1.2, -8], [1.6, -12]],
].map((points) => smoothPath(points, { step: 1 }));

const tree = (chance, near) => roundTree(chance, near, chance.chance(0.42) ? BLOSSOM : LEAVES);
const houseOrTree = (chance, near) => (chance.chance(0.8) ? house : tree)(chance, near);
const sprig = (chance) => (chance.chance(0.3) ? bush(chance, LEAVES) : flowers(chance, BLOOMS, 0.07, 4));

export function environment(site, area) {
    const seine = area.routes.seine.path;
    riverLand(site, seine, SEINE_WIDTH, SEINE);
    patches(site, 150, LAWN_TONES, (at) => distanceTo(seine, at) > 1.1);
    site.add(walkway(area, PAVING), plots(area, PAVING, topiary(HEDGE, '#FFF6E4')));
    streets(site, area);
    gardens(site, area);
    quarters(site, area);
    greenery(site, area);
}

function streets(site, { loop, routes: { seine, boulevard } }) {
    road(site, boulevard.path, { ...STREET, closed: true });
    for (const path of [...STREETS, ...AVENUES]) road(site, path, { ...STREET, width: 0.34 });
    for (const path of STREETS) traffic(site, path.slice(1, -1), 2, anyCar);
    const isDry = ({ at }) => distanceTo(seine.path, at) > 1;
    const gilt = group(box(0.06, 0.1, 0.06, '#FFF6E4'), finial(0.16).up(0.1));
    site.add(
        stations(closeUp(boulevard.path), 3.1).filter(isDry).map(zebra),
        bridges(loop, WALKWAY_WIDTH, seine.path, SEINE_WIDTH, '#FFF3DC', gilt),
        bridges(boulevard.path, ROAD_WIDTH + 0.2, seine.path, SEINE_WIDTH, '#F1DFBA', streetLamp()),
        placeAt(barge('#19B5A5'), { at: [-5.4, 0.3], heading: 77 }, WATER_LEVEL),
    );
}

function parterre(chance) {
    const bed = (x, z) => flowers(chance, BLOOMS, 0.075, 7).move(x, 0.01, z);
    const border = [[-0.26, -0.15], [0.26, -0.15], [0.26, 0.15], [-0.26, 0.15]];
    const hedges = border.map((corner, index) => wall([corner, border.at(index - 1)], 0.045, 0, 0.05, HEDGE));
    return group(flat(0.52, 0.3, '#6DBE4C').up(LAYER.paint), hedges, bed(-0.15, 0), bed(0, 0), bed(0.15, 0));
}

function gardens(site, { loop, routes: { seine } }) {
    const { chance } = site;
    const walks = [
        [[0.1, -3.3], [0, -2.4], [-0.1, -1.5], [-0.5, -0.6]],
        [[-0.3, -0.3], [0.5, -0.25], [1.1, -0.25], [2, -0.3]],
        [[-1, -2.1], [0, -2.2], [0.9, -1.9]],
        [[-2, 2.2], [-1.1, 2.35], [0, 2.3], [0.8, 2.35]],
    ].map((points) => smoothPath(points));
    for (const walk of walks) {
        site.add(ribbon(walk, 0.2, GRAVEL).up(LAYER.pavement));
        site.line(walk, person, { gap: 0.45 });
        site.reserve(walk, 0.18);
    }
    site.put(group(disc(0.4, GRAVEL).up(LAYER.road), fountain()), [1.1, -0.27]);
    site.put(group(disc(0.44, GRAVEL).up(LAYER.road), carousel()), [-1.15, 2.35]);
    site.put(windmill(), [1, 4.6], 8);

    // A promenade runs round the outside of the loop; in the south, where houses would hide the tiles, it has gardens.
    const [promenade, terraces] = [-0.45, -0.83].map((offset) => closeUp(beside(loop, offset, true)));
    const south = terraces.filter(([, z]) => z < -3.3).sort((a, b) => a[0] - b[0]);
    site.add(ribbon(south, 0.5, GRAVEL).up(LAYER.field));
    let count = 0;
    site.line(south, () => [stall, cafeTable, parterre, cafeTable][count++ % 4](chance), { gap: 0.09 });
    site.line(promenade, () => streetLamp(), { gap: 1.1 });
    site.line(beside(seine.path, -0.62), () => chance.pick([bench, streetLamp])(), { gap: 0.4, share: 0.5 });
    site.tryPut(parterre(chance), [-0.2, 2.75]);
}

function quarters(site, { loop, routes: { seine, boulevard } }) {
    site.line(closeUp(beside(loop, -0.98, true)), house);
    site.line(closeUp(beside(boulevard.path, -0.58, true)), house);
    for (const offset of [-1.15, 1.45]) {
        const quay = beside(seine.path, offset);
        for (const side of [-1, 1])
            site.line(
                quay.filter(([x]) => x * side > 4),
                house,
            );
    }
    for (const path of STREETS) site.line(beside(path, -0.54), houseOrTree);
    site.scatter(0.45, house, { where: ([x, z]) => z > 3.9 && z < 6 && Math.abs(x) < 3.3, turn: 8, share: 1 });
    site.scatter(0.5, cafeTable, {
        where: (at) => isNear(at) && !contains(loop, at) && distanceTo(loop, at) < 0.75,
        share: 0.8,
    });
}

function greenery(site, { loop }) {
    const isInside = (at) => contains(loop, at);
    site.scatter(0.6, (chance) => roundTree(chance, true, BLOSSOM), { where: isInside, share: 0.55 });
    site.scatter(0.5, tree, { where: isInside, share: 0.62 });
    for (const path of STREETS) site.line(beside(path, 0.42), tree, { gap: 0.38, share: 0.5 });
    site.scatter(0.55, tree, { where: isNear });
    site.scatter(0.75, tree);
    site.scatter(0.8, (chance) => poplar(chance, '#2F9E55'), { where: isNear });
    const isByLoop = (at) => isInside(at) || distanceTo(loop, at) < 1.3;
    site.scatter(0.3, sprig, { where: isByLoop });
    site.scatter(0.7, person, { where: isNear });
}

function barge(color) {
    const cabin = group(box(0.14, 0.06, 0.14, '#FFF6E4'), box(0.16, 0.012, 0.16, '#F4513F').up(0.06));
    const crate = (index) => box(0.11, 0.04, 0.08, BRIGHT[index + 1]).move(0, 0.055, index * 0.1 - 0.04);
    return group(hull(0.21, 0.66, 0.055, color, '#D9A66B'), cabin.move(0, 0.055, -0.19), times(3, crate));
}

function riverBoat() {
    const windows = onWalls(0.17, 0.44, (length) => spread(panel(0.05, 0.035, '#2F6FC0'), length, 0.075));
    const seats = box(0.12, 0.012, 0.03, '#F4513F').row(6, [0, 0, 0.065]).up(0.06);
    const saloon = group(box(0.17, 0.06, 0.44, '#FFFFFF'), windows.up(0.032), seats);
    return group(hull(0.23, 0.74, 0.05, '#FFFFFF', '#E9C48A'), saloon.move(0, 0.05, -0.05));
}

export const movers = {
    river_boat: riverBoat,
    barge: () => barge('#35456E'),
    red_car: () => car('#F4513F'),
    bus: () => bus('#19B5A5'),
    balloon: () => balloon(['#F4513F', '#FFFFFF', '#2F92F0', '#FFFFFF']),
};

export const setting = {
    ...PAVING,
    ground: LAWN,
    patch: LAWN_TONES[0],
    tree,
    house,
    sprig,
    skyline: (chance, reach) =>
        range(chance, reach, { height: 0.9, colorOf: (height) => mix('#9ED98A', '#B9E3C4', height) }),
};
