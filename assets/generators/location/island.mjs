// The location mini-game's board: a trail across a tropical island, from a jetty up to a temple.
import { box, cone, cylinder, decal, disc, group, lathe, mix, polygon, ribbon, sphere, stack, times } from '#kit';
import { flag, stairs } from '../areas/_scenery/building_parts.mjs';
import { ALL_GROUND, glints, hills, LAYER, patches, terrain } from '../areas/_scenery/ground.mjs';
import { beside, contains, distanceTo, lengthOf, smoothPath, stationAt } from '../areas/_scenery/paths.mjs';
import { bush, fern, flowers, palm, roundTree } from '../areas/_scenery/plants.mjs';
import { BRIGHT, garland, parasol, person, post, stripedCone } from '../areas/_scenery/props.mjs';
import { Site } from '../areas/_scenery/site.mjs';
import { hull } from '../areas/_scenery/vehicles.mjs';

const TILE_COUNT = 16;
const CHECKPOINT_EVERY = 5;
const LEAVES = ['#3FB65A', '#6CC24A', '#2FA36B'];
const STONE = '#EBD9B4';

const TRAIL = smoothPath(
    [[-0.9, -3.1], [0.3, -2.85], [1.15, -2.1], [0.7, -1.15], [-0.6, -0.7], [-1.2, 0.25], [-0.5, 1.15], [0.8, 1.5],
     [1.2, 2.4], [0.6, 3.15], [0, 3.55]],
    { step: 0.1 },
);
const COAST = smoothPath(
    [[0, -4.1], [-1.6, -3.75], [-2, -2.2], [-2.1, -0.4], [-2.45, 1.6], [-2.5, 4], [-2.3, 6.4], [0, 7.7], [2.4, 6.6],
     [2.6, 4], [2.3, 1.6], [1.95, -0.2], [2.15, -2.2], [1.5, -3.6]],
    { step: 0.25, closed: true },
);
const shore = (offset) => beside(COAST, offset, true);
const MEADOW = shore(0.42);
const HILLS = hills([[-1.25, 6, 1.05, 1], [1.2, 6.15, 1.05, 1.25], [0, 6.7, 0.9, 0.8]]);

function temple() {
    const terrace = (level) => {
        const [width, y] = [1.7 - level * 0.34, level * 0.22];
        return stack([[width, width, y], [width - 0.14, width - 0.14, y + 0.22]], level % 2 ? '#F5E6C4' : STONE);
    };
    const shrine = group(
        box(0.5, 0.32, 0.44, '#F4665A'),
        box(0.18, 0.24, 0.02, 'ink').move(0, 0, -0.22),
        box(0.62, 0.08, 0.56, 'teal').up(0.32),
        sphere(0.15, 'gold').material({ glossy: true }).up(0.53),
    );
    return group(
        times(4, terrace),
        stairs(0.4, 0.88, 0.7, 8, (step) => (step % 2 ? '#FFD76A' : '#FFC533')).move(0, 0, -1),
        shrine.up(0.88),
    );
}

function hut(chance) {
    const thatch = stripedCone(0.27, 0.22, ['#F2C35B', '#E3AC45']).up(0.17);
    return group(cylinder(0.18, 0.18, chance.pick(BRIGHT), { sides: 8 }), box(0.08, 0.13, 0.02, 'ink').move(0, 0, -0.17), thatch);
}

function sailingBoat(color) {
    const sail = cone(0.2, 0.45, color, { sides: 3 }).scale(1, 1, 0.15).up(0.12);
    return group(hull(0.2, 0.55, 0.07, '#FFFFFF', '#E9C48A').turnY(80), post(0.01, 0.62, '#FFFFFF'), sail);
}

function bunting() {
    const pennant = (index) => cone(0.04, 0.09, BRIGHT[index % BRIGHT.length], { sides: 3 }).turnX(180);
    const poles = post(0.015, 0.45, '#B97C48').repeat(2, [0.9, 0, 0]);
    return group(poles, garland(0.9, 8, pennant).up(0.44)).move(-0.45, 0, 0);
}

function sea(site) {
    const { chance } = site;
    const rings = [[-1.25, '#36BDF0'], [-0.7, '#52D6EA'], [-0.33, '#86ECE6'], [-0.07, '#FFFFFF'], [0, '#FFE9AE']];
    const spots = times(700, () => [chance.range(-7, 7), chance.range(-7, 14)]);
    site.add(
        polygon(ALL_GROUND, '#2BA5EE').up(-0.03),
        rings.map(([offset, color], index) => polygon(shore(offset), color).up(-0.025 + index * 0.005)),
        glints(spots.filter((at) => !contains(COAST, at) && distanceTo(COAST, at) > 0.4), chance),
        times(9, (index) => box(0.36, 0.04, 0.1, index % 2 ? '#D9A066' : '#E6B47C').move(-1.05, 0, -3.7 - index * 0.1)),
    );
    for (const [x, z, color] of [[-1.55, -4.5, 'red'], [2.9, 0.2, 'gold'], [-3.4, 4.4, 'pink'], [3.7, 7.4, 'white']])
        site.put(sailingBoat(color), [x, z]);
}

function island() {
    const site = new Site({ slug: 'island', loop: [...TRAIL, ...TRAIL.toReversed().slice(1, -1)], landmarks: [] });
    const { chance } = site;
    const isMeadow = (at) => contains(MEADOW, at);
    const isLevel = (at) => isMeadow(at) && HILLS(at) < 0.02;
    const isBeach = (at) => contains(shore(0.1), at) && !isMeadow(at);
    const slope = (height, steepness) => mix(mix('#8FD45A', '#3FA860', Math.min(1, height)), '#B7A98A', Math.min(0.6, Math.max(0, steepness - 0.9)));
    site.heightAt = HILLS;
    sea(site);
    site.add(
        polygon(MEADOW, '#9EDB5E'),
        terrain(HILLS, 0.28, chance, slope, { west: -2.6, east: 2.6, south: 4.6, north: 7.9 }),
        ribbon(TRAIL, 0.72, '#E8C98C').up(LAYER.pavement),
        ribbon(TRAIL, 0.6, '#FFE9AE').up(LAYER.road),
    );
    patches(site, 420, ['#B2E36E', '#8ED154'], (at) => isLevel(at) && distanceTo(MEADOW, at) > 0.5);
    site.put(temple(), [0, 4.95]);
    site.put(group(disc(0.42, '#FFE9AE').up(LAYER.field), disc(0.35, '#52D6EA').up(LAYER.road)).scale(1.25, 1, 1), [0.65, 0.15]);
    for (const at of [[-1.05, -1.9], [-0.4, -1.75], [-1.3, 2.2], [-0.55, 2.3]]) site.put(hut(chance), at, chance.range(-20, 20));
    site.put(bunting(), [-0.8, -2.35], 5);
    site.put(bunting(), [-1.25, 3.3], -10);
    site.scatter(0.55, (_, isNear) => palm(chance, isNear, chance.range(0.5, 0.8)), { where: isLevel, share: 0.4 });
    site.scatter(0.4, () => roundTree(chance, false, LEAVES).scale(0.8).up(-0.05), { where: (at) => HILLS(at) > 0.02 });
    site.scatter(0.7, () => parasol(chance.pick(BRIGHT)), { where: isBeach });
    site.scatter(0.5, person, { where: isBeach });
    site.scatter(0.42, () => fern(chance, LEAVES), { where: isLevel, share: 0.5 });
    site.scatter(0.3, () => bush(chance, LEAVES), { where: isLevel });
    site.scatter(0.2, () => flowers(chance, ['#FF4F9A', '#FF9330', '#FFFFFF'], 0.07, 4), { where: isLevel });
    return site.finish();
}

function stone(radius, color, icon) {
    const body = lathe([[radius, 0], [radius, 0.09], [radius - 0.03, 0.12], [0, 0.12]], color, { sides: 20 }).smooth(40);
    const face = disc(radius - 0.06, `${color}-light`, { sides: 20 }).up(0.122);
    return group(body, face, decal(icon, radius * 1.25).turnX(90).up(0.126));
}

function trailTile(index) {
    const [x, z] = stationAt(TRAIL, (lengthOf(TRAIL) * index) / (TILE_COUNT - 1)).at;
    const isCheckpoint = index % CHECKPOINT_EVERY === 0;
    const checkpoint = index === 0 ? 'start' : 'checkpoint';
    return {
        use: 'location/_tile',
        name: `Tile${index}`,
        position: [x, 0, z],
        type: isCheckpoint ? 'LocationMiniGameCheckpoint' : 'LocationMiniGameQuiz',
        model: `location/${isCheckpoint ? checkpoint : 'step'}_stone`,
    };
}

export default function (build) {
    const banner = flag(['#FF6FAE', '#FFC533', '#19B5A5'], 0.62, { lying: true, width: 0.26 }).move(0.26, 0, 0.24);
    build.model('location/island', island());
    build.model('location/step_stone', stone(0.28, 'purple', 'icons/triangular-flag'));
    build.model('location/start_stone', stone(0.35, 'green', 'icons/compass'));
    build.model('location/checkpoint_stone', group(stone(0.35, 'gold', 'icons/wrapped-gift'), banner));
    build.scene('BoardLocation', [
        { name: 'Bootstrapper', BoardLocationSceneBootstrapper: {} },
        { use: 'location/_board', children: times(TILE_COUNT, trailTile) },
    ]);
}
