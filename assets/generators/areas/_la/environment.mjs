// Los Angeles: the Pacific and its beach to the south-west, the freeway and downtown to the east, hills to the north.
import { beam, box, extrude, gableRoof, group, lathe, mix } from '#kit';
import { panel, polygon, ribbon, star, times, torus, tube } from '#kit';
import { block, LIFT, onWalls, spread } from '../_scenery/building_parts.mjs';
import { ALL_GROUND, band, every, flat, glints, hills } from '../_scenery/ground.mjs';
import { LAYER, patches, placeAt, plots, raised } from '../_scenery/ground.mjs';
import { range, road, terrain, traffic, walkway, wall } from '../_scenery/ground.mjs';
import { beside, closeUp, contains, distanceTo, smoothPath, stations } from '../_scenery/paths.mjs';
import { bush, fern, flowers, palm, poplar, roundTree, topiary } from '../_scenery/plants.mjs';
import { BRIGHT, cafeTable, person, post, stall, streetLamp } from '../_scenery/props.mjs';
import { isInView, isNear } from '../_scenery/site.mjs';
import { skyline, skyscraper } from '../_scenery/towers.mjs';
import { anyCar, bus, car, hull } from '../_scenery/vehicles.mjs';
import { basketballCourt, doughnutStand, lifeguardTower, poolVilla } from './buildings.mjs';
import { shop, sunbather, surfboard, villa } from './buildings.mjs';

const LAWN = '#A9DB62';
const LAWN_TONES = ['#B9E270', '#9AD35A'];
const SAND = '#FFE9AE';
const TIMBER = '#D9A066';
const LEAVES = ['#5DBB4C', '#84C545', '#B48CF5'];
const BLOOMS = ['#FF4F9A', '#FF9330', '#FFFFFF'];
const GLASSES = ['#4A9FEA', '#3CBFD0', '#6C84E8', '#F2A98A'];
const PAVING = {
    paving: '#F2B99A',
    kerb: '#E39A7C',
    inlay: '#8FE3DC',
    accents: ['#FFB81F', '#FF6FAE', '#F4665A', '#3D8FF0', '#9B6DF5'],
};
const STREET = { pavement: '#F6E9D6', asphalt: '#9CA2BD', line: '#FFE070', width: 0.34 };

// From north-west to south-east, with the sea on its right.
const COAST = smoothPath(
    [
        [-13, 7.5], [-8, 6], [-5.2, 3.9], [-3.95, 1.6], [-3.55, -0.6], [-3.15, -2.6], [-1.95, -4.4], [0, -5.25],
        [2.5, -5.5], [6, -6.2], [13, -7],
    ],
    { step: 0.22 },
);
const BEACH_WIDTH = 1.55;
const BEACH_TOP = beside(COAST, -BEACH_WIDTH);
const LAND = [...BEACH_TOP, ALL_GROUND[2], ALL_GROUND[3]];
const SEA = [...COAST, ALL_GROUND[1], ALL_GROUND[0]];
const HILLS = hills([
    [-0.6, 8, 2.3, 1.35], [-3.4, 8.6, 2.4, 1.1], [2.4, 8.6, 2.4, 1.2], [-6.5, 10.5, 3, 1.3], [0.4, 11.5, 3.4, 1.9],
    [5.5, 11.5, 3.2, 1.5], [-3.5, 13, 3.4, 1.7], [9, 13, 3, 1.4],
]);
const STREETS = [
    [[-11, 8.6], [-7.4, 7.7], [-4.6, 5.9], [-3, 4.9], [-2.35, 4.25]],
    [[1.15, 4.3], [2.6, 4.35], [5, 3.9], [9, 4.2]],
    [[4, 1.4], [6, 1.5], [9, 1.7]],
    [[4, -0.8], [6, -0.8], [9, -0.6]],
    [[4.5, -3], [6, -2.8], [9, -2.7]],
    [[6.2, -4.3], [6.1, 1], [6.3, 7.5]],
].map((points) => smoothPath(points, { step: 0.5 }));

const isOnBeach = (at) => !contains(LAND, at) && !contains(SEA, at) && distanceTo(COAST, at) > 0.32;
const isOnFlatLand = (at) => HILLS(at) < 0.01 && contains(LAND, at);
const hillColor = (height, steepness) =>
    mix(mix(LAWN, '#D9CD6E', Math.min(1, height * 0.8)), '#D9A468', Math.max(0, steepness - 0.5));
const tallPalm = (chance, near) => palm(chance, near, chance.pick([0.45, 0.6, 0.75]));
const tree = (chance, near) => (chance.chance(0.75) ? tallPalm(chance, near) : roundTree(chance, near, LEAVES));
const house = (chance, near) => (chance.chance(0.6) ? shop : villa)(chance, near);
const sprig = (chance) =>
    chance.chance(0.3) ? fern(chance, ['#3DB57A', '#6CC24A']).scale(0.7) : flowers(chance, BLOOMS, 0.07, 4);
const ripple = (chance) => group(glints([[0, 0]], chance));

export function environment(site, area) {
    site.heightAt = HILLS;
    site.add(polygon(LAND, LAWN), terrain(HILLS, 0.5, site.chance, hillColor));
    patches(site, 160, LAWN_TONES, (at) => isOnFlatLand(at) && distanceTo(BEACH_TOP, at) > 0.5);
    site.add(walkway(area, PAVING), plots(area, PAVING, topiary('#3DB57A', '#FFFFFF')));
    ocean(site);
    pier(site);
    freeway(site, area.routes.freeway);
    for (const path of STREETS) {
        road(site, path, STREET);
        traffic(site, path, 1.1, anyCar);
    }
    hollywood(site);
    beach(site, area);
    neighbourhoods(site, area);
}

/** The coast moved out to sea, in scallops. */
function waterline(offset, swell = 0.06) {
    const [inner, outer] = [offset - swell, offset + swell].map((reach) => beside(COAST, reach));
    return inner.map(([x, z], index) => {
        const share = Math.abs(Math.sin(index * 0.55 + offset * 5));
        return [x + (outer[index][0] - x) * share, z + (outer[index][1] - z) * share];
    });
}

function ocean(site) {
    const { chance } = site;
    const lines = [
        BEACH_TOP,
        waterline(-0.2),
        waterline(0),
        waterline(0.1),
        waterline(0.55),
        waterline(1.15),
        waterline(1.9),
    ];
    const colors = [SAND, '#F5D595', '#FFFFFF', '#86ECE6', '#52D6EA', '#36BDF0'];
    const breakers = [0.55, 1.15].map((offset, row) => {
        const crest = waterline(offset);
        const starts = times(Math.floor(crest.length / 11) - 1, (index) => index * 11 + row * 5);
        return starts.map((start) =>
            ribbon(crest.slice(start, start + 7), 0.05 - row * 0.015, '#F0FDFF').up(LAYER.field),
        );
    });
    const spots = times(900, () => [chance.range(-8, 8), chance.range(-9.4, 6)]);
    site.add(
        colors.map((color, index) => band(raised(lines[index], 0), raised(lines[index + 1], 0), color)),
        polygon([...lines.at(-1), ALL_GROUND[1], ALL_GROUND[0]], '#2BA5EE'),
        breakers,
        glints(
            spots.filter((at) => contains(SEA, at) && distanceTo(COAST, at) > 0.7),
            chance,
            '#B5EEFF',
        ),
    );
    site.reserveInside(SEA.map(([x, z]) => [Math.max(x, -9), Math.max(z, -10)]));
    for (const at of [[-0.2, -7], [-1.8, -6.6], [2.4, -6.7], [-5, -2.2]])
        site.put(dolphin(), at, chance.range(-25, 25));
    for (const [x, z, turn] of [
        [-5.3, 1.4, 60], [-5.6, -3.4, 120], [3.2, -7.3, 75], [-6.6, 3.2, 100], [-4.9, -6.4, 50], [1, -8.4, 110],
    ])
        site.put(yacht(chance.pick(BRIGHT)), [x, z], turn);
    for (const at of [[-1.2, -5.4], [1.3, -5.95], [-4.5, 1.3]])
        site.put(surfer(chance).up(0.01), at, chance.range(20, 80));
}

function pier(site) {
    const path = [[-4.35, -0.65], [-6.6, -1]];
    const hut = (color) =>
        group(
            block(0.3, 0.16, 0.24, '#FFFFFF'),
            onWalls(0.3, 0.24, (length) => spread(panel(0.06, 0.07, '#3F9BDB'), length, 0.11).up(0.09)),
            gableRoof(0.36, 0.1, 0.3, color, { hip: 0.08 }).up(0.16),
        );
    const planks = stations(path, 0.1).map((station, index) =>
        placeAt(box(0.5, 0.03, 0.102, index % 2 ? TIMBER : '#E6B47C'), station, 0.06),
    );
    site.add(
        planks,
        every(path, 0.3, post(0.022, 0.16, '#8F5E38').move(0.26, 0, 0).mirror('x')),
        every(beside(path, 0.2), 0.7, streetLamp('#19B5A5').up(0.09)),
        stations(path, 0.45).map((station) =>
            placeAt(person(site.chance).move(site.chance.range(-0.15, 0.1), 0, 0), station, 0.09),
        ),
        placeAt(group(box(0.6, 0.09, 0.7, TIMBER), hut('#F4513F').up(0.09)), { at: [-6.8, -1.03], heading: -9 }),
    );
}

function freeway(site, { path, heights }) {
    const deck = heights[0] + 0.03;
    const signs = group(
        box(0.3, 0.13, 0.015, '#1FA05A').move(-0.17, 0, 0),
        box(0.24, 0.13, 0.015, '#1FA05A').move(0.17, 0, 0),
    );
    const lettering = panel(0.17, 0.018, '#FFFFFF')
        .repeat(2, [0, 0.045, 0])
        .move(0.17, 0.045, -0.008 - LIFT)
        .mirror('x');
    const gantry = group(
        post(0.014, 0.36, '#DDE3F3').move(0.42, 0, 0).mirror('x'),
        beam([-0.42, 0.33, 0.015], [0.42, 0.33, 0.015], 0.02, '#DDE3F3'),
        group(signs, lettering).up(0.27),
    );
    const dashes = (offset) => every(beside(path, offset), 0.36, flat(0.016, 0.15, '#FFFFFF')).up(deck + 0.003);
    const queue = (offset, turn) =>
        stations(beside(path, offset), 0.55)
            .filter(({ at }) => isInView(at) && site.chance.chance(0.45))
            .map(({ at, heading }) => placeAt(anyCar(site.chance), { at, heading: heading + turn }, deck));
    site.reserve(path, 0.86);
    site.add(
        wall(path, 0.8, deck - 0.06, deck, '#8F96B5', { sides: '#F1E6D6' }),
        [-0.41, 0.41].map((offset) => wall(beside(path, offset), 0.035, deck, deck + 0.045, '#FFF6E8')),
        ribbon(path, 0.025, '#FFD84A').up(deck + 0.003),
        [-0.2, 0.2].map(dashes),
        every(path, 1.1, box(0.3, deck - 0.06, 0.1, '#F1E6D6', { top: [0.6, 0.1] })),
        queue(0.295, 0),
        queue(-0.295, 180),
        placeAt(gantry, stations(path, 1)[11], deck),
    );
}

function hollywood(site) {
    const { chance } = site;
    const walk = smoothPath([[-2, -0.75], [-0.8, -0.62], [0.6, -0.7], [1.95, -0.65]]);
    const plaque = group(polygon(star(0.12, 0.055), '#FFD84A'), polygon(star(0.09, 0.04), '#FF7FA8').up(0.002));
    site.add(
        ribbon(walk, 0.38, '#FFF1DC').up(LAYER.pavement),
        ribbon(walk, 0.3, '#575E8F').up(LAYER.road),
        stations(walk, 0.3).map(({ at }) => placeAt(plaque, { at }, LAYER.paint)),
    );
    site.line(beside(walk, -0.12), person, { gap: 0.5 });
    site.reserve(walk, 0.34);
    site.put(doughnutStand(), [1.15, 0.05], 10);
    site.put(basketballCourt(chance), [-0.5, -1.4], 4);
    site.put(poolVilla(chance), [-1.05, 2.35], -6);
    site.line(beside(walk, -0.28), tallPalm, { gap: 0.12, share: 0.25 });
    site.line(beside(walk, 0.28), () => streetLamp('#FFFFFF'), { gap: 0.5 });
    site.reserve(beside(walk, 0.35), 0.3);
}

function beach(site, { loop }) {
    const { chance } = site;
    for (const [x, z, turn] of [[-2.45, -3.2, 40], [0, -4.65, 5], [2.9, -4.9, 0], [-3.55, 1.9, 50]])
        site.put(lifeguardTower(chance.pick(['#6BD0F5', '#FF8FB8', '#FFD84A'])), [x, z], turn);
    const net = group(
        post(0.008, 0.18, '#FFFFFF').move(0.22, 0, 0).mirror('x'),
        box(0.44, 0.06, 0.004, '#FFFFFF').up(0.11),
    );
    site.put(group(net, person(chance).move(0.08, 0, 0.16), person(chance).move(-0.1, 0, -0.15)), [1.45, -4.6], 15);
    const rack = () =>
        group(
            times(3, (index) =>
                surfboard(chance.pick(BRIGHT))
                    .turnX(-75)
                    .move(index * 0.09 - 0.09, 0.11, 0),
            ),
        );
    const isOutside = (at) => isOnBeach(at) && !contains(loop, at);
    site.line(beside(COAST, -1.35), tallPalm, { gap: 0.12, share: 0.3 });
    site.scatter(1.5, rack, { where: isOutside, turn: 20 });
    site.scatter(0.36, sunbather, { where: isOutside, turn: 35, share: 1.1 });
    site.scatter(0.5, person, { where: isOnBeach });
}

function neighbourhoods(site, { loop }) {
    const { chance } = site;
    const downtown = ([x, z]) => x > 4.6 && z > -2.6 && z < 7;
    const tower = () => skyscraper(chance, chance.range(0.8, 1.9), GLASSES);
    site.line(
        closeUp(beside(loop, -0.85, true)).filter(([x, z]) => x > 2 && z > -3),
        shop,
        { gap: 0.06 },
    );
    site.line(beside(STREETS[1], -0.52), shop, { gap: 0.05 });
    site.scatter(0.4, tower, { where: downtown, turn: 0, share: 1.25 });
    for (const path of STREETS) site.line(beside(path, 0.3), tallPalm, { gap: 0.1, share: 0.25 });
    site.line(beside(STREETS[0], -0.6), house, { gap: 0.06 });
    site.scatter(0.35, house, { where: (at) => isOnFlatLand(at) && !contains(loop, at), turn: 12, share: 1.2 });
    site.scatter(1.3, villa, { where: (at) => HILLS(at) > 0.05 && HILLS(at) < 0.6, turn: 20, share: 1.1 });

    const isByLoop = (at) => contains(LAND, at) && (contains(loop, at) || distanceTo(loop, at) < 1.2);
    site.scatter(1.1, () => chance.pick([stall, cafeTable])(chance), { where: isByLoop, turn: 15, share: 1 });
    site.scatter(0.55, tree, { where: isOnFlatLand, share: 0.7 });
    const scrub = () =>
        chance.chance(0.3)
            ? poplar(chance, '#3C9A55')
            : roundTree(chance, false, ['#6DB548', '#4FA84F', '#93BD45']).scale(0.75).up(-0.06);
    site.scatter(0.62, scrub, { where: (at) => HILLS(at) > 0.01 });
    site.scatter(0.3, sprig, { where: isByLoop });
    site.scatter(0.6, () => bush(chance, LEAVES), { where: (at) => isNear(at) && contains(LAND, at) });
}

function yacht(color) {
    const sail = (outline, paint) => extrude(outline, 0.008, paint).turnY(-60);
    return group(
        hull(0.17, 0.48, 0.05, '#FFFFFF', '#E9C48A'),
        post(0.008, 0.56, '#FFFFFF'),
        sail([[-0.015, 0.1], [-0.015, 0.55], [-0.26, 0.1]], '#FFFFFF'),
        sail([[0.015, 0.09], [0.22, 0.09], [0.015, 0.48]], color),
    );
}

function surfer(chance) {
    const spray = polygon([[0, 0.08], [0.09, -0.24], [0, -0.17], [-0.09, -0.24]], '#F0FDFF');
    return group(spray, surfboard(chance.pick(BRIGHT)).up(0.008), person(chance).up(0.008));
}

function dolphin() {
    const leap = times(7, (step) => [step * 0.055 - 0.17, 0.12 * Math.sin(step * 0.44), 0]);
    const body = tube(leap, (way) => 0.008 + 0.036 * Math.sin(way ** 1.4 * Math.PI), '#D5E6FA', { sides: 5 }).smooth(
        90,
    );
    const fin = extrude([[0.05, 0.14], [-0.03, 0.21], [-0.02, 0.13]], 0.01, '#9DB9E3');
    return group(body, fin, torus(0.07, 0.012, '#F0FDFF', { sides: 3, steps: 8 }).move(-0.16, 0, 0));
}

function blimp() {
    const profile = [[0, -0.45], [0.08, -0.34], [0.15, -0.1], [0.16, 0.1], [0.13, 0.28], [0.07, 0.38], [0, 0.41]];
    const skin = lathe(profile, '#FFFFFF', { sides: 10 }).smooth();
    const isStripe = ([, y]) => y > -0.1 && y < 0.1;
    const fins = extrude([[0.05, -0.2], [0.18, -0.36], [0.18, -0.44], [0.02, -0.4]], 0.012, '#FF6FAE').around(4);
    const envelope = group(
        skin.filter(isStripe).color('#FF6FAE'),
        skin.filter((middle) => !isStripe(middle)),
        fins,
    );
    return group(envelope.turnX(90).up(0.19), box(0.07, 0.05, 0.18, '#35456E'));
}

export const movers = {
    pink_car: () => car('#FF6FAE'),
    school_bus: () => bus('#FFC533'),
    yacht: () => yacht('#F4513F'),
    surfer,
    blimp,
};

export const setting = {
    ...PAVING,
    ground: LAWN,
    patch: LAWN_TONES[0],
    tree,
    house,
    sprig,
    skyline: (chance, reach) =>
        group(
            range(chance, reach, { height: 1.1, colorOf: (height) => mix('#C4DE8C', '#EBD3A8', height) }),
            skyline(chance, 2, reach, GLASSES),
        ),
    exceptions: {
        santa_monica_pier: {
            ground: '#36BDF0',
            patch: '#52D6EA',
            paving: '#52D6EA',
            kerb: '#86ECE6',
            guest: (chance) => surfer(chance).turnY(chance.range(60, 120)).scale(0.7),
            tree: (chance) => (chance.chance(0.2) ? yacht(chance.pick(BRIGHT)) : ripple(chance)),
            house: (chance) =>
                group(
                    box(0.7, 0.04, 1.2, SAND),
                    house(chance, true).move(0, 0.04, 0.2),
                    tallPalm(chance, true).move(0.25, 0, -0.4),
                ),
            sprig: ripple,
        },
    },
};
