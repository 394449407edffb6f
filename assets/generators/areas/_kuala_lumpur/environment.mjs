// Kuala Lumpur: a monorail rings the old town and its market; towers rise to the east, rainforest hills to the west.
import { box, disc, gableRoof, group, lathe, mix, panel, ribbon } from '#kit';
import { every, hills, LAYER, patches, placeAt, plots } from '../_scenery/ground.mjs';
import { pond, range, riverLand, road, terrain } from '../_scenery/ground.mjs';
import { bridges, traffic, walkway, wall, zebra } from '../_scenery/ground.mjs';
import { beside, closeUp, contains, distanceTo, smoothPath, stations } from '../_scenery/paths.mjs';
import { fern, flowers, palm, roundTree, topiary } from '../_scenery/plants.mjs';
import { BRIGHT, cafeTable, garland, person, post, stall, streetLamp } from '../_scenery/props.mjs';
import { isNear } from '../_scenery/site.mjs';
import { skyline, skyscraper } from '../_scenery/towers.mjs';
import { anyCar, bus, car, carriage, hull } from '../_scenery/vehicles.mjs';
import { gazebo, kampungHouse, lantern, mosque, shophouse } from './buildings.mjs';

const LAWN = '#74D66E';
const LAWN_TONES = ['#88DF78', '#64CC6A'];
const LEAVES = ['#22A862', '#3DBE55', '#17966B', '#79CC45'];
const FLAME_TREE = ['#FF7043', '#FFC93C'];
const BLOOMS = ['#FF3D5A', '#FF7FC0', '#FFD84A'];
const GLASSES = ['#2FB5C9', '#4A9FEA', '#45C9A8', '#7C8CEB'];
const CONCRETE = '#F3F0E8';
const PAVING = {
    paving: '#F2CE86',
    kerb: '#D98F5A',
    inlay: '#FFF3D6',
    accents: ['#19B5A5', '#F4665A', '#FF9F2E', '#4F8FF0', '#C86BE8'],
};
const STREET = { pavement: '#EFE6D2', asphalt: '#A3AEC6' };
const RIVER = { ground: LAWN, quay: '#E9DDBF', shallow: '#62E0D2', deep: '#25B5C4' };
const RIVER_WIDTH = 0.8;

const HILLS = hills([
    [-6.6, 3.6, 2.2, 1], [-5.6, 7.6, 2.3, 1.4], [-2.2, 9.4, 2.2, 1.5], [-8.5, 0, 2.6, 1.1], [-5, 12, 3.2, 1.9],
    [-9, 8, 3, 1.6], [-1, 13, 2.6, 1.6],
]);
const STREETS = [
    [[4, -1.5], [6.5, -1.6], [10, -1.3]],
    [[3.5, -3.8], [6.5, -4], [10, -4.4]],
    [[4.05, 1.4], [6.5, 1.2], [10, 1.4]],
    [[3.65, 4.5], [6.5, 4.4], [10, 4.8]],
    [[1.6, 6.25], [2.2, 8.5], [3, 15]],
    [[2.2, 8.5], [6, 8], [10, 8.3]],
    [[-10, -3.3], [-6.5, -3], [-3.9, -2.6]],
].map((points) => smoothPath(points, { step: 0.7 }));
const RIVER_ROAD = smoothPath([[1, -5.25], [1.15, -6.5], [1.5, -8], [1.6, -12]], { step: 0.12 });

const jungleTree = (chance, near) =>
    roundTree(chance, near, chance.chance(0.12) ? FLAME_TREE : LEAVES).scale(1.15, 0.95, 1.15);
const tree = (chance, near) => (chance.chance(0.4) ? palm(chance, near, 0.45) : jungleTree(chance, near));
const sprig = (chance) => (chance.chance(0.45) ? fern(chance, LEAVES).scale(0.85) : flowers(chance, BLOOMS, 0.07, 4));
const hillColor = (height, steepness) =>
    mix(mix(LAWN, '#2FA562', Math.min(1, height)), '#8FBFA0', Math.max(0, steepness - 0.6));

export function environment(site, area) {
    const river = area.routes.river.path;
    site.heightAt = HILLS;
    riverLand(site, river, RIVER_WIDTH, RIVER);
    patches(site, 130, LAWN_TONES, (at) => distanceTo(river, at) > 1);
    site.add(terrain(HILLS, 0.7, site.chance, hillColor));
    site.add(walkway(area, PAVING), plots(area, PAVING, topiary('#22A862', '#D98F5A')));
    streets(site, area);
    monorail(site, area.routes.monorail);
    park(site);
    market(site, area);
    districts(site, area);
    greenery(site, area);
}

function streets(site, { routes: { ring, river } }) {
    road(site, ring.path, { ...STREET, width: 0.52, line: false, closed: true });
    for (const path of [...STREETS, RIVER_ROAD]) {
        road(site, path, { ...STREET, width: 0.34 });
        traffic(site, path.slice(1), 1.3, anyCar);
    }
    site.add(
        stations(closeUp(ring.path), 4).map(zebra),
        bridges(RIVER_ROAD, 0.54, river.path, RIVER_WIDTH, '#F4665A', streetLamp()),
    );
}

function monorail(site, { path, heights }) {
    const top = heights[0] + 0.03;
    const pier = box(0.06, top - 0.07, 0.06, CONCRETE, { top: [0.11, 0.07] });
    const platform = group(
        box(0.16, 0.03, 0.9, CONCRETE).up(top - 0.03),
        post(0.01, 0.22, '#FFFFFF').row(3, [0, 0, 0.38]).up(top),
        gableRoof(0.96, 0.06, 0.22, '#19B5A5')
            .turnY(90)
            .up(top + 0.21),
    );
    const station = group(
        platform,
        post(0.03, top, CONCRETE).row(2, [0, 0, 0.6]),
        person(site.chance).up(top).row(2, [0, 0, 0.3]),
    )
        .move(0.3, 0, 0)
        .mirror('x');
    const stops = stations(closeUp(path), 1);
    site.add(
        wall(path, 0.08, top - 0.07, top, '#FFFFFF', { closed: true, sides: '#7ED9CE' }),
        every(closeUp(path), 0.95, pier),
    );
    for (const index of [8, 24]) site.put(station, stops[index].at, stops[index].heading);
}

function park(site) {
    const { chance } = site;
    const lake = smoothPath(
        [
            [-0.2, -1.05], [0.15, -1.45], [0.8, -1.35], [1.55, -1.3], [1.8, -0.8], [1.35, -0.6], [0.7, -0.75],
            [0.1, -0.7],
        ],
        { step: 0.14, closed: true },
    );
    pond(site, lake, { rim: '#FFF6E8', shallow: '#6FE6E0', deep: '#25B5E0' });
    const jet = lathe([[0.05, 0], [0.01, 0.02], [0.014, 0.16], [0.035, 0.19], [0, 0.23]], '#F0FDFF', {
        sides: 5,
        caps: false,
    });
    site.add([0.7, 1, 1.35, 1, 0.7].map((size, index) => jet.scale(size).move(0.25 + index * 0.28, 0.012, -1.05)));
    const walk = smoothPath([
        [0.1, -3.4], [0.15, -2.2], [-0.4, -1.2], [-0.75, 0], [-0.85, 1.2], [-0.1, 2.1], [0.5, 3.2],
    ]);
    site.add(ribbon(walk, 0.18, '#FBE9C0').up(LAYER.pavement));
    site.line(walk, person, { gap: 0.4 });
    site.reserve(walk, 0.16);
    site.put(mosque(), [-1.25, 2.1], -10);
    site.put(gazebo(), [1.05, 2.2]);
    const lilyPond = smoothPath([[-1.6, -0.6], [-1.15, -0.8], [-0.95, -0.3], [-1.15, 0.3], [-1.55, 0.15]], {
        step: 0.14,
        closed: true,
    });
    pond(site, lilyPond, { rim: '#C9D3C2', shallow: '#6FE6E0', deep: '#25B5C4' });
    const lily = group(disc(0.065, '#4FC95F', { sides: 7 }), flowers(chance, ['#FF9DCB'], 0, 1).up(-0.015));
    site.add([[-1.35, -0.5], [-1.15, -0.25], [-1.35, 0.02]].map((at) => placeAt(lily, { at }, LAYER.paint + 0.002)));
}

/** Stalls under strings of lanterns, south of the loop where nothing may be tall. */
function market(site, { loop }) {
    const { chance } = site;
    const southOf = (offset) =>
        beside(loop, offset, true)
            .filter(([, z]) => z < -3.2)
            .sort((a, b) => a[0] - b[0]);
    const lights = group(
        post(0.009, 0.27, '#B9362C'),
        garland(0.62, 5, (index) => lantern(index % 2 ? '#FFC533' : '#F4382F')).up(0.27),
    );
    site.add(ribbon(southOf(-0.75), 0.84, '#F7DFC0').up(LAYER.field));
    site.add(
        stations(southOf(-0.62), 0.62).map(({ at, heading }) =>
            placeAt(lights.move(-0.31, 0, 0), { at, heading: heading - 90 }),
        ),
    );
    site.line(southOf(-0.86), () => (chance.chance(0.75) ? stall : cafeTable)(chance), { gap: 0.05 });
    site.line(southOf(-0.5), person, { gap: 0.22 });
    site.reserve(southOf(-0.75), 0.7);
}

function districts(site, { loop, routes: { ring, river } }) {
    const { chance } = site;
    const isDowntown = ([x, z]) => (x > 4.4 && z > -3.6) || (x > 0.2 && z > 6.4);
    const tower = () => skyscraper(chance, chance.range(0.9, 2), GLASSES);
    const outerRow = closeUp(beside(ring.path, -0.68, true));
    const innerRow = closeUp(beside(loop, -0.8, true));
    site.line(
        innerRow.filter(([, z]) => z > 2.9),
        shophouse,
    );
    for (const { at } of stations(innerRow, 0.42))
        site.tryPut(chance.pick([shophouse, shophouse, stall, tree])(chance, true), at, 0, 1.1);
    site.line(
        outerRow.filter(([x, z]) => x < 0 && z > -4.4),
        () => chance.pick([shophouse, shophouse, tree])(chance, true),
    );
    site.scatter(0.42, tower, {
        where: (at) => isDowntown(at) && HILLS(at) === 0 && !contains(ring.path, at),
        turn: 0,
        share: 1.3,
    });
    for (const path of [STREETS[1], STREETS[6]]) site.line(beside(path, -0.52), shophouse);
    site.line(beside(river.path, 1.05), kampungHouse, { gap: 0.4 });
    site.scatter(1.2, kampungHouse, { where: ([, z]) => z < -4.6, turn: 20, share: 1.2 });
    site.scatter(0.4, shophouse, { where: (at) => at[1] > 4 && contains(ring.path, at), turn: 6, share: 1.1 });
}

function greenery(site, { loop }) {
    const isByLoop = (at) => contains(loop, at) || distanceTo(loop, at) < 1.2;
    site.scatter(0.42, tree, { where: isByLoop, share: 0.6 });
    site.scatter(0.5, (chance) => jungleTree(chance, false).scale(1.25).up(-0.1), {
        where: (at) => HILLS(at) > 0,
        share: 0.45,
    });
    site.scatter(0.5, tree, { where: (at) => isNear(at) && !isByLoop(at), share: 0.6 });
    site.scatter(0.62, tree, { where: (at) => HILLS(at) === 0, share: 0.6 });
    site.scatter(0.3, sprig, { where: isByLoop });
    site.scatter(0.55, sprig, { where: isNear });
}

function monorailCar() {
    const skirt = box(0.15, 0.075, 0.5, '#F4513F').up(-0.04);
    return group(skirt, carriage(0.5, '#FFFFFF', '#F4513F').up(0.01)).scale(1.2, 1, 1);
}

function sampan() {
    const fruit = BRIGHT.slice(2, 5).map((color, index) =>
        box(0.05, 0.03, 0.05, color).move(0, 0.05, 0.08 + index * 0.055),
    );
    return group(
        hull(0.17, 0.58, 0.05, '#B9673A', '#E9C48A'),
        gableRoof(0.22, 0.09, 0.18, '#F2C46B').turnY(90).move(0, 0.05, -0.1),
        fruit,
    );
}

export const movers = {
    monorail_car: monorailCar,
    taxi: () => group(car('#F4513F'), panel(0.05, 0.025, '#FFE070').turnX(90).move(0, 0.115, -0.015)),
    bus: () => bus('#C86BE8'),
    sampan,
};

export const setting = {
    ...PAVING,
    ground: LAWN,
    patch: LAWN_TONES[0],
    tree,
    house: shophouse,
    sprig,
    skyline: (chance, reach) =>
        group(
            range(chance, reach, { height: 1, colorOf: (height) => mix('#86D6A0', '#B0E6CF', height) }),
            skyline(chance, -reach, reach, GLASSES),
        ),
};
