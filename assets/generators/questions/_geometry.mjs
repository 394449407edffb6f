// Points are {lat, lng} in degrees. Map positions are {x, y} on the Web-Mercator square, 0 to 1 from the south-west.
import { geoDistance } from 'd3-geo';

const EARTH_RADIUS_KM = 6371;
const RADIANS = Math.PI / 180;

export function distanceKm(from, to) {
    return geoDistance([from.lng, from.lat], [to.lng, to.lat]) * EARTH_RADIUS_KM;
}

export function toMap({ lat, lng }) {
    return { x: (lng + 180) / 360, y: 0.5 + Math.asinh(Math.tan(lat * RADIANS)) / (2 * Math.PI) };
}

export function fromMap({ x, y }) {
    return { lat: Math.atan(Math.sinh((y - 0.5) * 2 * Math.PI)) / RADIANS, lng: x * 360 - 180 };
}

/** How far a whole map's width reaches at this point's latitude. */
export function mapWidthKm({ lat }) {
    return 2 * Math.PI * EARTH_RADIUS_KM * Math.cos(lat * RADIANS);
}
