// White globes for the quiz themes to tint: each is turned to one continent, which stands out, and fades at its edge.
import { geoGraticule10, geoOrthographic, geoPath } from 'd3-geo';
import { multiPolygon, readLands, withLakes } from './_countries.mjs';
import { readLakes } from './_lakes.mjs';

const SIZE = 1024;
const LEAST_LAKE_KM2 = 2000;

const inRegion = (name) => (country) => country.region === name;
const inSouthAmerica = (country) => country.subregion === 'South America';

/** `zoom` is the globe's radius as a share of the picture's side. */
const VIEWS = {
    world: { centre: [-20, 18], zoom: 0.5, includes: () => true },
    europe: { centre: [14, 52], zoom: 1.3, includes: inRegion('Europe') },
    africa: { centre: [17, 2], zoom: 0.68, includes: inRegion('Africa') },
    asia: { centre: [92, 28], zoom: 0.62, includes: (country) => country.region === 'Asia' || country.cca2 === 'RU' },
    oceania: { centre: [146, -25], zoom: 0.9, includes: inRegion('Oceania') },
    south_america: { centre: [-60, -21], zoom: 0.72, includes: inSouthAmerica },
    north_america: {
        centre: [-97, 44],
        zoom: 0.68,
        includes: (country) => country.region === 'Americas' && !inSouthAmerica(country),
    },
};

function backdrop(lands, { centre: [longitude, latitude], zoom, includes }) {
    const projection = geoOrthographic()
        .rotate([-longitude, -latitude])
        .scale(zoom * SIZE)
        .translate([SIZE / 2, SIZE / 2]);
    const path = geoPath(projection).digits(1);
    const outlineOf = (chosen) => path(multiPolygon(chosen.flatMap((land) => land.shape.coordinates))) ?? '';
    const featured = lands.filter(({ country }) => country && includes(country));
    return `<svg viewBox="0 0 ${SIZE} ${SIZE}">
        <radialGradient id="fade">
            <stop offset=".78" stop-color="white"/><stop offset="1" stop-color="black"/>
        </radialGradient>
        <mask id="edge"><rect width="${SIZE}" height="${SIZE}" fill="url(#fade)"/></mask>
        <g mask="url(#edge)">
            <path d="${path(geoGraticule10())}" fill="none" stroke="white/45" stroke-width="1.5"/>
            <path d="${outlineOf(lands)}" fill="white/30"/>
            <path d="${outlineOf(featured)}" fill="white"/>
        </g>
    </svg>`;
}

export default function (build) {
    const lands = withLakes(readLands('50m'), readLakes(build, 'l', LEAST_LAKE_KM2));
    for (const [name, view] of Object.entries(VIEWS)) build.png(`themes/${name}`, backdrop(lands, view));
}
