// Each country's shape in white, as a player knows it: seen from straight above, north up, without far-off islands.
import { geoArea, geoAzimuthalEqualArea, geoCentroid, geoPath } from 'd3-geo';
import { Sphere, Vector3 } from 'three';
import { outlineUrl } from '../questions/_names.mjs';
import { MEMBERS, multiPolygon, readLands } from './_countries.mjs';

const SIZE = 512;
const MARGIN = 16;
const EARTH_RADIUS_KM = 6371;

/** An island belongs to the shape if the sea between is no wider than this: a larger one may lie further off. */
const reachKm = (areaKm2) => Math.min(620, 25 + 5 * Math.sqrt(areaKm2));

/** Nations of scattered islands, with the widest sea in kilometres that their shape spans. */
const ARCHIPELAGOS = { BS: 150, CV: 200, KM: 100, MV: 250, SB: 200, ST: 200, VU: 150, AG: 60, MT: 20 };

/** Where land covers less of the picture than this, it is drawn bolder, or atolls could not be seen. */
const SPARSE_COVER = 0.02;

/** In kilometres from the Earth's centre. Over a narrow sea the straight line is as good as the way round. */
function toSpace(point) {
    const [longitude, latitude] = point.map((degrees) => (degrees * Math.PI) / 180);
    return new Vector3().setFromSphericalCoords(EARTH_RADIUS_KM, Math.PI / 2 - latitude, longitude);
}

function describeIsland(polygon) {
    const coast = polygon[0].map(toSpace);
    const areaKm2 = geoArea(multiPolygon([polygon])) * EARTH_RADIUS_KM ** 2;
    return { polygon, areaKm2, coast, bounds: new Sphere().setFromPoints(coast) };
}

function isWithin(kilometres, island, other) {
    if (island.bounds.distanceToPoint(other.bounds.center) - other.bounds.radius > kilometres) return false;
    const nearCoast = other.coast.filter((point) => island.bounds.distanceToPoint(point) <= kilometres);
    return nearCoast.some((point) => island.coast.some((own) => own.distanceTo(point) <= kilometres));
}

/** The largest piece of land, and all that can be reached from it by hopping over narrow seas. */
function homeland({ code, shape }) {
    const [mainland, ...islands] = shape.coordinates.map(describeIsland).sort((a, b) => b.areaKm2 - a.areaKm2);
    const reached = new Set([mainland]);
    for (const from of reached)
        for (const island of islands.filter((candidate) => !reached.has(candidate)))
            if (isWithin(ARCHIPELAGOS[code] ?? reachKm(island.areaKm2), island, from)) reached.add(island);
    return multiPolygon([...reached].map((island) => island.polygon));
}

function outline(shape) {
    const [longitude, latitude] = geoCentroid(shape);
    const frame = [[MARGIN, MARGIN], [SIZE - MARGIN, SIZE - MARGIN]];
    const path = geoPath(geoAzimuthalEqualArea().rotate([-longitude, -latitude]).fitExtent(frame, shape)).digits(1);
    const strokeWidth = path.area(shape) < SPARSE_COVER * SIZE ** 2 ? 5 : 1.5;
    return `<svg viewBox="0 0 ${SIZE} ${SIZE}">
        <path d="${path(shape)}" fill="white" stroke="white" stroke-width="${strokeWidth}" stroke-linejoin="round"/>
    </svg>`;
}

export default function (build) {
    const lands = readLands('10m');
    for (const { cca2: code } of MEMBERS) {
        const svg = outline(homeland(lands.find((land) => land.code === code)));
        build.png(`CountryOutlines/${code}`, svg, { backendCopy: `images/${outlineUrl(code)}` });
    }
}
