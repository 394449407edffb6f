// The countries that the game knows, and their land.
import { createRequire } from 'node:module';
import { geoArea, geoContains } from 'd3-geo';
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
