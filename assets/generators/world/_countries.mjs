// The countries that the game knows, and their land.
import { createRequire } from 'node:module';
import { geoArea, geoContains } from 'd3-geo';
import polygonClipping from 'polygon-clipping';
import { feature, merge, neighbors } from 'topojson-client';

const require = createRequire(import.meta.url);

const ALL_COUNTRIES = require('world-countries');

/** Areas that the atlas draws apart, with the country that the United Nations counts them to. */
const COUNTED_TO = {
    Somaliland: 'SO',
    'N. Cyprus': 'CY',
    'Cyprus U.N. Buffer Zone': 'CY',
    Akrotiri: 'CY',
    Dhekelia: 'CY',
    Baikonur: 'KZ',
    'USNB Guantanamo Bay': 'CU',
};
const CRIMEA = { from: 'RU', to: 'UA', point: [34.1, 45] };

/** The members of the United Nations, as records of `world-countries`, which also counts the Holy See, an observer. */
export const MEMBERS = ALL_COUNTRIES.filter((country) => country.unMember && country.cca2 !== 'VA');

export const multiPolygon = (polygons) => ({ type: 'MultiPolygon', coordinates: polygons });

/**
 * Every land as `{code, country, shape, neighbours}`, with the neighbours as indices into the same list. An area that
 * is no country has its name for a code and no `country`.
 *
 * @param resolution '110m', '50m' or '10m'
 */
export function readLands(resolution) {
    const topology = require(`world-atlas/countries-${resolution}.json`);
    const polygonsByCode = new Map();
    for (const area of topology.objects.countries.geometries) {
        for (const arcs of area.type === 'Polygon' ? [area.arcs] : (area.arcs ?? [])) {
            const code = ownerOf(area, feature(topology, { type: 'Polygon', arcs }));
            polygonsByCode.set(code, [...(polygonsByCode.get(code) ?? []), arcs]);
        }
    }

    const geometries = [...polygonsByCode.values()].map((arcs) => ({ type: 'MultiPolygon', arcs }));
    const neighbours = neighbors(geometries);
    return [...polygonsByCode.keys()].map((code, index) => ({
        code,
        country: ALL_COUNTRIES.find((country) => country.cca2 === code),
        shape: multiPolygon(merge(topology, [geometries[index]]).coordinates.filter(isRightSideOut)),
        neighbours: neighbours[index].filter((neighbour) => neighbour !== index),
    }));
}

function ownerOf(area, polygon) {
    const { name } = area.properties;
    const isOwner = (country) => (area.id ? country.ccn3 === area.id : country.name.common === name);
    const code = COUNTED_TO[name] ?? ALL_COUNTRIES.find(isOwner)?.cca2 ?? name;
    return code === CRIMEA.from && geoContains(polygon, CRIMEA.point) ? CRIMEA.to : code;
}

/** A lake is water on the map if at least this share of it lies on land: the atlas's sea holds the Caspian already. */
const LAKE_ON_LAND = 0.5;
/** How finely a lake is sampled to tell that, in points along each side of its bounds. */
const SAMPLES = 6;

/**
 * The lands with the lakes cut out of them, so that a map draws a lake's shore as it draws the coast, over every
 * country that the lake touches. The lands keep their order, and so their neighbours.
 *
 * @param lakes polygons in any orientation, as `readLakes` gives them
 */
export function withLakes(lands, lakes) {
    const piecesOf = ({ shape }) => shape.coordinates.map(unwrapped).map((rings) => ({ rings, box: boxOf(rings) }));
    const pieces = lands.map(piecesOf);
    const cuts = lands.map(() => []);
    for (const rings of lakes) {
        const lake = { rings, box: boxOf(rings) };
        const under = pieces.filter((own) => own.some((piece) => overlap(piece.box, lake.box)));
        const isOnLand = (point) => under.some((own) => own.some((piece) => holds(piece, point)));
        const samples = samplesOf(lake);
        if (samples.filter(isOnLand).length < LAKE_ON_LAND * samples.length) continue;
        for (const own of under) cuts[pieces.indexOf(own)].push(lake);
    }
    return lands.map((land, index) => {
        if (cuts[index].length === 0) return land;
        const isCut = (piece) => cuts[index].some((lake) => overlap(lake.box, piece.box));
        const kept = pieces[index].filter((piece) => !isCut(piece)).map(({ rings }) => rings);
        const cut = polygonClipping.difference(
            pieces[index].filter(isCut).map(({ rings }) => rings),
            ...cuts[index].map(({ rings }) => rings),
        );
        // The clipping gives an outline anticlockwise, and d3-geo takes that for all the globe but the piece.
        const turned = cut.map((rings) => rings.map((ring) => [...ring].reverse()));
        return { ...land, shape: multiPolygon([...kept, ...turned].map((rings) => rings.map(wrapped))) };
    });
}

/** A ring that crosses the 180th meridian goes on past it, so that it can be clipped on the plane. */
function unwrapped(polygon) {
    return polygon.map((ring) => {
        let previous = ring[0][0];
        return ring.map(([longitude, latitude]) => {
            previous = longitude + 360 * Math.round((previous - longitude) / 360);
            return [previous, latitude];
        });
    });
}

const wrapped = (ring) => ring.map(([longitude, latitude]) => [aroundZero(longitude), latitude]);
const aroundZero = (longitude) => (Math.abs(longitude) > 180 ? longitude - 360 * Math.sign(longitude) : longitude);

function boxOf([outline]) {
    const [longitudes, latitudes] = [0, 1].map((axis) => outline.map((point) => point[axis]));
    return [Math.min(...longitudes), Math.min(...latitudes), Math.max(...longitudes), Math.max(...latitudes)];
}

const overlap = (a, b) => a[0] <= b[2] && b[0] <= a[2] && a[1] <= b[3] && b[1] <= a[3];

const holds = (piece, point) => overlap(piece.box, [...point, ...point]) && isInside(point, piece.rings);

/** Points spread over a lake's water; a lake too small to hold any is taken to lie on land. */
function samplesOf({ rings, box: [west, south, east, north] }) {
    const steps = Array.from({ length: SAMPLES }, (_, step) => (step + 0.5) / SAMPLES);
    const points = steps.flatMap((x) => steps.map((y) => [west + (east - west) * x, south + (north - south) * y]));
    return points.filter((point) => isInside(point, rings));
}

/** On the plane, for rings of either orientation. */
function isInside([x, y], rings) {
    let inside = false;
    for (const ring of rings)
        for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
            const [[xi, yi], [xj, yj]] = [ring[i], ring[j]];
            if (yi > y !== yj > y && x < xj + ((y - yj) * (xi - xj)) / (yi - yj)) inside = !inside;
        }
    return inside;
}

/** Rounding has turned a few of the atlas's smallest islets inside out, so that they cover the rest of the globe. */
function isRightSideOut(polygon) {
    return geoArea(multiPolygon([polygon])) < 2 * Math.PI;
}

const ICE = '#F4F8FC';
const LAND_COLORS = ['#BFE38E', '#F7DD94', '#F5BE9C', '#D9C8F0', '#A6DCB0', '#F8C3D4'];
const ICE_SHEETS = ['AQ', 'GL'];

/** Lands with the most neighbours choose first; each takes the free colour that covers the least of the map so far. */
export function chooseColors(lands) {
    const colors = lands.map(({ code }) => (ICE_SHEETS.includes(code) ? ICE : undefined));
    const covered = new Map(LAND_COLORS.map((color) => [color, 0]));
    const order = [...lands.keys()].sort((a, b) => lands[b].neighbours.length - lands[a].neighbours.length);
    for (const index of order.filter((candidate) => !colors[candidate])) {
        const { code, shape, neighbours } = lands[index];
        const free = LAND_COLORS.filter((color) => neighbours.every((neighbour) => colors[neighbour] !== color));
        if (free.length === 0) throw new Error(`the neighbours of ${code} have taken every colour`);
        [colors[index]] = free.sort((a, b) => covered.get(a) - covered.get(b));
        covered.set(colors[index], covered.get(colors[index]) + Math.sqrt(geoArea(shape)));
    }
    return colors;
}
