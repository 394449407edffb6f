import { slug } from './_names.mjs';
import { ANSWERS, Category, highlighted, textQuestion, WRONG_OPTIONS } from './_quiz.mjs';
import { EXTREME, words } from './_world.mjs';

// The maps on which the game can pin an answer, as [south, west, north, east].
const CONTINENT_MAPS = [
    [-38.3605, -21.3901, 39.7486, 63.5901],
    [-11.6325, 45.4068, 72.5443, 164.4883],
    [34.2147, -26.312, 71.6806, 41.7932],
    [6.204, -169.7495, 77.1886, -50.668],
    [-57.1969, -103.6558, 14.742, -18.6756],
    [-50.3417, 109.4316, 12.0355, 179.998],
];
const SHORTEST_TELLING_WORD = 4;

/** The hand-written questions of a continent, and those that follow from the data on its countries. */
export class ContinentQuizzes {
    #world;
    #places;
    #category;
    #countries;

    constructor(world, places, continent) {
        this.#world = world;
        this.#places = places;
        this.#category = new Category(continent);
        this.#countries = world.countries.filter((country) => country.continent === continent);
    }

    make(table) {
        for (const [difficulty, text, ...options] of table) {
            const [right, ...wrong] = options.map((option) => this.#places.parse(option));
            this.#add(slug(text), difficulty, text, right, wrong);
        }
        for (const country of this.#countries) {
            if (country.capital && !givesAway(country.capital, country.name)) this.#addCapital(country);
            if (country.fame < EXTREME) {
                this.#addNeighbour(country);
                this.#addLandlocked(country);
            }
        }
        return this.#category.quizzes;
    }

    /** One way round only, so that no quiz answers another. */
    #addCapital(country) {
        const id = `capital-${slug(country.code)}`;
        const decoys = this.#world.table.capitals.decoys[country.code] ?? [];
        const others = this.#category.plausible(
            country,
            this.#countries.filter((other) => other.capital),
        );
        if (decoys.length === 0 && this.#category.chance.chance(0.4)) {
            this.#addCountries(
                id,
                country.fame,
                `*${country.capital}* is the capital of which country?`,
                country,
                others,
            );
            return;
        }
        const wrong = [
            ...decoys.map((name) => this.#places.other(name)),
            ...others.map((it) => this.#places.capital(it)),
        ];
        this.#add(
            id,
            country.fame + Math.sign(decoys.length),
            `What is the capital of ${highlighted(country)}?`,
            this.#places.capital(country),
            wrong.slice(0, WRONG_OPTIONS),
        );
    }

    #addNeighbour(country) {
        const unclear = words(this.#world.table.unclearBorders).map((pair) => pair.split('-'));
        const isClear = (other) => !unclear.some((pair) => pair.includes(country.code) && pair.includes(other.code));
        const candidates = this.#countries.filter((other) => other !== country && isClear(other));
        const neighbours = candidates.filter((other) => country.neighbours.includes(other.code));
        const strangers = candidates.filter((other) => other.neighbours.length > 0 && !neighbours.includes(other));
        const wrong = this.#category.plausible(country, strangers);
        if (neighbours.length === 0 || wrong.length < WRONG_OPTIONS) return;

        const right = this.#category.chance.pick(neighbours);
        const text = `Which country has a land border with ${highlighted(country)}?`;
        this.#addCountries(
            `neighbour-${slug(country.code)}`,
            Math.max(country.fame + 1, right.fame),
            text,
            right,
            wrong,
        );
    }

    #addLandlocked(country) {
        const isClear = ({ code }) => !words(this.#world.table.unclearCoasts).includes(code);
        if (!country.isLandlocked || !isClear(country)) return;
        const coastal = this.#countries.filter((it) => !it.isLandlocked && it.neighbours.length > 0 && isClear(it));
        const wrong = this.#category.plausible(country, coastal);
        const text = 'Which of these countries has *no coast*?';
        this.#addCountries(`landlocked-${slug(country.code)}`, country.fame, text, country, wrong);
    }

    #addCountries(id, difficulty, text, right, wrong) {
        const place = (country) => this.#places.country(country);
        this.#add(id, difficulty, text, place(right), wrong.map(place));
    }

    #add(id, difficulty, text, right, wrong) {
        const type = canBePinned(right) ? ANSWERS.LocationNameOptions : ANSWERS.TextOptions;
        this.#category.add(id, difficulty, textQuestion(text), this.#category.options(type, right, wrong));
    }
}

/** As Tunis does for Tunisia, or San Salvador for El Salvador. */
function givesAway(capital, country) {
    const holdsWordOf = (text, other) =>
        slug(other)
            .split('-')
            .some((word) => word.length >= SHORTEST_TELLING_WORD && slug(text).includes(word));
    return holdsWordOf(capital, country) || holdsWordOf(country, capital);
}

function canBePinned({ Coordinates: at }) {
    const holds = ([south, west, north, east]) =>
        at.Lat >= south && at.Lat <= north && at.Lng >= west && at.Lng <= east;
    return at !== undefined && CONTINENT_MAPS.some(holds);
}
