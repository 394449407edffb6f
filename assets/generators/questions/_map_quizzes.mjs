import { distanceKm, fromMap, mapWidthKm, toMap } from './_geometry.mjs';
import { postcardUrl, slug } from './_names.mjs';
import { coordinate, pointOf } from './_places.mjs';
import { ANSWERS, Category, QUESTIONS } from './_quiz.mjs';

// The side of a quiz's map as a share of the world's width. Europe's countries are small, so its maps are closer.
const SIDE = 0.19;
const SIDE_IN_EUROPE = 0.125;
// Shares of that side. On a phone the target is some 55 units across, a little more than a fingertip.
const TARGET_RADIUS = 0.08;
const EDGE_MARGIN = 0.17;
const CENTRE_CLEARANCE = 0.17;
const FRAMES_TRIED = 3;

const SLIDER_ENDS_KM = [500, 1000, 1500, 2000, 3000, 4000, 5000, 6000, 8000, 10000, 15000, 20000];
const SLIDER_STEPS = 100;
const SLIDER_MARGIN_PERCENT = 10;
// Where on the slider an answer may lie: not near its middle, which is what an untouched slider submits.
const SLIDER_ZONES = [
    [0.15, 0.37],
    [0.63, 0.9],
];

export function capitalQuizzes(world, places, table) {
    const category = new Category('ImageCities');
    for (const country of Object.keys(table).map((code) => world.country(code))) {
        const hasDecoys = country.code in world.table.capitals.decoys;
        addPostcard(category, world, places.capital(country), country.fame + Number(hasDecoys));
    }
    return category.quizzes;
}

export function sightQuizzes(world, places, table) {
    const category = new Category('ImagePlaces');
    for (const [name, code, lat, lng, difficulty] of table)
        addPostcard(category, world, places.other(name, { lat, lng }, code && world.country(code)), difficulty);
    return category.quizzes;
}

function addPostcard(category, world, place, difficulty) {
    const name = place.LocationName;
    const point = pointOf(place);
    const away = (country) => distanceKm(point, country.middle);
    const nearest = world.countries.reduce((best, country) => (away(country) < away(best) ? country : best));
    const side = nearest.continent === 'Europe' ? SIDE_IN_EUROPE : SIDE;
    const { x, y } = chooseFrame(world, toMap(point), side, category.chance);
    category.add(
        `postcard-${slug(name)}`,
        difficulty,
        { Type: QUESTIONS.CustomImage, Text: 'Where is this postcard from?', CustomImageUrl: postcardUrl(name) },
        {
            Type: ANSWERS.MapDistance,
            MaxDistance: roundToTen(mapWidthKm(point) * side * TARGET_RADIUS) * 1000,
            Location: place,
            Bounds: { Min: coordinate(fromMap({ x, y })), Max: coordinate(fromMap({ x: x + side, y: y + side })) },
        },
    );
}

/** The south-west corner of a square with the spot off-centre: of a few at random, the one with most countries. */
function chooseFrame(world, spot, side, chance) {
    const edge = (position) => {
        const wanted = position - side * chance.range(EDGE_MARGIN, 1 - EDGE_MARGIN);
        return Math.max(0, Math.min(1 - side, wanted));
    };
    const frames = [];
    while (frames.length < FRAMES_TRIED) {
        const frame = { x: edge(spot.x), y: edge(spot.y) };
        const offCentre = Math.hypot(frame.x + side / 2 - spot.x, frame.y + side / 2 - spot.y);
        if (offCentre >= side * CENTRE_CLEARANCE) frames.push(frame);
    }
    const middles = world.countries.map((country) => toMap(country.middle));
    const countriesIn = (frame) =>
        middles.filter(({ x, y }) => x > frame.x && x < frame.x + side && y > frame.y && y < frame.y + side).length;
    return frames.reduce((best, frame) => (countriesIn(frame) > countriesIn(best) ? frame : best));
}

export function distanceQuizzes(world, places, table) {
    const category = new Category('Distance');
    const city = (text) => (text.includes('/') ? places.parse(text) : places.capital(world.country(text)));
    for (const [difficulty, pairs] of Object.entries(table)) {
        for (const [from, to] of pairs.map((pair) => pair.map(city))) {
            const text = `How far apart are ${from.LocationName} and ${to.LocationName}?`;
            category.add(
                `distance-${slug(from.LocationName)}-${slug(to.LocationName)}`,
                Number(difficulty),
                { Type: QUESTIONS.Distance, Text: text, Locations: [from, to] },
                slider(roundToTen(distanceKm(pointOf(from), pointOf(to))), category.chance),
            );
        }
    }
    return category.quizzes;
}

function slider(km, chance) {
    const fitsZone = ([low, high]) => SLIDER_ENDS_KM.filter((end) => km >= low * end && km <= high * end);
    const zones = SLIDER_ZONES.map(fitsZone).filter((ends) => ends.length > 0);
    const end = chance.pick(chance.pick(zones));
    return {
        Type: ANSWERS.DistanceSlider,
        MinValue: 0,
        MaxValue: end,
        Step: end / SLIDER_STEPS,
        ErrorMargin: SLIDER_MARGIN_PERCENT,
        CorrectAnswer: km,
    };
}

function roundToTen(value) {
    return Math.round(value / 10) * 10;
}
