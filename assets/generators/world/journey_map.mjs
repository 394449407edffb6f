// The map of the journey: the land as one flat model, which stays sharp at any size, and the places on it.
import { darken, group, polygon, ribbon } from '#kit';
import { geoMercator, geoStream } from 'd3-geo';
import { readAreas } from '../areas/_sources.mjs';
import { chooseColors, readLands, withLakes } from './_countries.mjs';
import { readLakes } from './_lakes.mjs';

/** In canvas units: the whole world's width, and the height of the band that the map shows. */
const WIDTH = 4096;
const HEIGHT = 2100;
const MIDDLE_LATITUDE = 28;
const SHALLOWS = '#7CCDF7';
const SHALLOWS_WIDTH = 22;
const LIP = 7;
const LEAST_LAKE_KM2 = 4000;

/** Pictures that liven the map up: icon, latitude, longitude, size. */
const SIGHTS = [
    ['sailboat', 41, -17, 46], ['spouting-whale', 56, -21, 54], ['dolphin', 28, -34, 46], ['ship', 40, -48, 54],
    ['camel', 24, 5, 50], ['evergreen-tree', 62, 14, 40], ['classical-building', 39, 22, 34], ['lion', 3, 24, 46],
    ['elephant', 19, 78, 50], ['panda', 32, 104, 46], ['mount-fuji', 37, 139, 42], ['tropical-fish', -7, 90, 42],
    ['desert-island', 13, 114, 48], ['kangaroo', -24, 128, 52], ['cactus', 25, -104, 44], ['octopus', 20, -129, 46],
    ['bison', 45, -106, 48], ['sailboat', 40, -133, 44], ['parrot', -5, -60, 48], ['polar-bear', 68, -43, 46],
    ['snow-capped-mountain', 33, 84, 50], ['turtle', 8, 62, 42], ['statue-of-liberty', 41, -76, 44],
];

const projection = geoMercator()
    .scale(WIDTH / (2 * Math.PI))
    .center([0, MIDDLE_LATITUDE])
    .translate([0, 0])
    .reflectY(true)
    .clipExtent([[-WIDTH / 2, -HEIGHT / 2], [WIDTH / 2, HEIGHT / 2]]);

const placeOf = (latitude, longitude) => projection([longitude, latitude]).map(Math.round);

/** Each piece of the land as its rings on the map, the outline first. */
function projectedPieces(shape) {
    const pieces = [];
    const sink = {
        polygonStart: () => pieces.push([]),
        polygonEnd() {},
        lineStart: () => pieces.at(-1).push([]),
        lineEnd() {},
        point: (x, y) => pieces.at(-1).at(-1).push([x, y]),
    };
    geoStream(shape, projection.stream(sink));
    return pieces.filter((rings) => rings.length > 0);
}

const signedArea = (ring) =>
    ring.reduce((sum, [x, y], i) => sum + x * ring.at(i - 1)[1] - y * ring.at(i - 1)[0], 0) / 2;

/** A piece cut by the 180th meridian has several outlines; a ring that runs the other way is a hole. */
function toOutlines(rings) {
    const largest = rings.reduce((a, b) => (Math.abs(signedArea(a)) > Math.abs(signedArea(b)) ? a : b));
    const isOutline = (ring) => Math.sign(signedArea(ring)) === Math.sign(signedArea(largest));
    const holes = rings.filter((ring) => !isOutline(ring));
    return rings.filter(isOutline).map((outline) => ({ outline, holes: outline === largest ? holes : [] }));
}

/** Modelled lying down and then stood up, so that height becomes the order of the layers. */
function modelLand(build) {
    const lands = withLakes(readLands('110m'), readLakes(build, 'l', LEAST_LAKE_KM2));
    const colors = chooseColors(lands);
    const shapes = lands.flatMap((land, index) =>
        projectedPieces(land.shape).flatMap(toOutlines).map(({ outline, holes }) => [
            ribbon(outline, SHALLOWS_WIDTH, SHALLOWS, { closed: true }).move(0, 0, -LIP / 2),
            polygon(outline, darken(colors[index], 0.3), { holes }).move(0, 4, -LIP),
            polygon(outline, colors[index], { holes }).up(8),
        ]),
    );
    return group(shapes.flat()).turnX(-90).material({ unlit: true, doubleSided: true });
}

export default function (build) {
    build.model('world_map/land', modelLand(build));

    const Locations = readAreas(build).map(({ id, name, country, latitude, longitude }) => {
        const [X, Y] = placeOf(latitude, longitude);
        return { LocationId: id, Name: name, Group: country, X, Y };
    });
    build.json('WorldMap/WorldMap', { Locations });

    build.template('popups/world_map', {
        use: 'world_map/_popup',
        override: { MapCanvas: { rect: { size: [WIDTH, HEIGHT] } } },
        children: SIGHTS.map(([icon, latitude, longitude, size], index) => ({
            rect: { at: placeOf(latitude, longitude), size },
            Image: { Sprite: `icons/${icon}` },
            Sway: { Angle: 4, Period: 3, Phase: (index * 0.37) % 1 },
        })),
    });
}
