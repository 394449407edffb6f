// Landmarks staged for their pictures: on a lawn, before their city's skyline and sky. Each gives a still's arguments.
import { disc, group, lighten, polar, polygon, random, rectangle, times } from '#kit';
import { blob } from './_scenery/paths.mjs';
import { person } from './_scenery/props.mjs';

// In pixels; the game asks for landmark pictures of this height.
const PICTURE = [858, 572];
const PANORAMA = [1080, 720];
const ASPECT = 1.5;
const PITCH = 9;
const FORECOURT_HEIGHT = 0.012;
const STAGE_WIDTH = 5.6;
const CLOUDS = [[0.12, 0.2, 1], [0.33, 0.08, 0.6], [0.72, 0.27, 0.75], [0.93, 0.12, 0.9]];
// From the middle outwards, for the landmarks from the tallest down.
const PANORAMA_PLACES = [[0, 0.9], [-2.2, 0.6], [2.2, 0.6], [-0.95, -1.2], [1, -1.2]];

export function landmarkPicture(area, usual, { shape, plot, model }) {
    const setting = { ...usual, ...usual.exceptions?.[model] };
    const chance = random(model);
    const height = Math.max(shape.bounds.max[1] * 1.26, plot.radius * 1.95);
    const across = height * ASPECT;
    const scene = group(
        surroundings(setting, chance, across, plot.radius * 1.3),
        forecourt(setting, plot.radius, chance),
        shape.turnY(Math.max(14, Math.abs(plot.turn))).up(FORECOURT_HEIGHT),
    );
    return [scene, view(area, PICTURE, across, height * 0.335)];
}

export function panorama(area, setting) {
    const chance = random(area.slug);
    const tallestFirst = [...area.landmarks].sort((a, b) => b.shape.bounds.max[1] - a.shape.bounds.max[1]);
    const sights = tallestFirst.slice(0, PANORAMA_PLACES.length).map(({ shape, plot }, index) => {
        const [x, z] = PANORAMA_PLACES[index];
        return group(forecourt(setting, plot.radius * 0.85, chance), shape.turnY(14).up(FORECOURT_HEIGHT)).move(
            x,
            index * 0.001,
            z,
        );
    });
    const across = 6.3;
    return [group(surroundings(setting, chance, across, 2), sights), view(area, PANORAMA, across, 1.25)];
}

function view(area, size, across, eyeLevel) {
    const camera = { target: [0, eyeLevel, 0], across, distance: across * 2 };
    return { size, scale: 1, yaw: 0, pitch: PITCH, camera, backdrop: sky(area.sky, size), atlas: 'none' };
}

function forecourt({ paving, kerb, guest = person }, radius, chance) {
    const visitor = () => {
        const [x, z] = polar(radius * chance.range(1, 1.12), chance.range(190, 350));
        return guest(chance).scale(0.8).move(x, FORECOURT_HEIGHT, z);
    };
    return group(
        disc(radius * 1.24, kerb).up(0.006),
        disc(radius * 1.17, paving).up(FORECOURT_HEIGHT),
        times(7, visitor),
    );
}

/**
 * The ground, trees to both sides, and behind `clearing` a row of houses and the skyline. They are scaled with the
 * frame, so that a low landmark stands out from them as well as a tall one does.
 */
function surroundings({ ground, patch, tree, house, sprig, skyline }, chance, across, clearing) {
    const scale = across / STAGE_WIDTH;
    const [depth, reach] = [clearing / scale + 0.4, STAGE_WIDTH * 0.8];
    const spot = () => [chance.range(-reach, reach) * 0.7, chance.range(-2.6, depth)];
    const isClear = ([x, z]) => Math.hypot(x, z) * scale > clearing;
    const patches = times(16, () => polygon(blob(spot(), chance.range(0.2, 0.5), chance), patch).up(0.003));
    const sprigs = times(110, spot)
        .filter(isClear)
        .map(([x, z]) => sprig(chance).move(x, 0, z));
    const trees = times(16, (index) => {
        const x = (index % 2 ? 1 : -1) * STAGE_WIDTH * chance.range(0.38, 0.56);
        return tree(chance, true).scale(1.25).turnY(chance.range(0, 360)).move(x, 0, chance.range(-1.2, depth));
    });
    const houses = [];
    for (let x = -reach; x < reach;) {
        const shape = chance.chance(0.7) ? house(chance, true) : tree(chance, true);
        const [width] = shape.bounds.size;
        houses.push(shape.move(x + width / 2, 0, depth + chance.range(0.5, 0.8)));
        x += width;
    }
    const far = depth + 2.5;
    const floor = polygon(rectangle(reach * 2.6, far + 4), ground).move(0, 0, far / 2 - 2);
    return group(floor, patches, sprigs, trees, houses, skyline(chance, reach * 1.2).move(0, 0, far)).scale(scale);
}

function sky({ top, horizon }, [width, height]) {
    const cloud = ([x, y, size]) => `<g transform="translate(${x * width} ${y * height}) scale(${size})">
        <rect x="-80" width="160" height="34" rx="17"/>
        <circle cx="-24" cy="2" r="30"/><circle cx="22" cy="-6" r="38"/></g>`;
    return `<svg viewBox="0 0 ${width} ${height}">
        <linearGradient id="sky" x2="0" y2="0.68">
            <stop stop-color="${top}"/><stop offset="0.45" stop-color="${lighten(top, 0.5)}"/>
            <stop offset="0.8" stop-color="${horizon}"/>
        </linearGradient>
        <radialGradient id="sun"><stop offset="0.25" stop-color="#FFFBE0"/><stop offset="0.28" stop-color="#FFF4C0/55"/>
            <stop offset="1" stop-color="#FFF4C0/0"/></radialGradient>
        <rect width="${width}" height="${height}" fill="url(#sky)"/>
        <circle cx="${width * 0.2}" cy="${height * 0.15}" r="150" fill="url(#sun)"/>
        <g fill="white" opacity="0.92">${CLOUDS.map(cloud).join('')}</g>
    </svg>`;
}
