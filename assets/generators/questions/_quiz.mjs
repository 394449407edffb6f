// The kinds of questions and answers as the game reads them (IxQuiz), and the choosing of options.
import { random } from '#kit';
import { distanceKm } from './_geometry.mjs';
import { EXTREME } from './_world.mjs';

export const CATEGORIES = {
    Flag: 1,
    CountryOutline: 2,
    Africa: 3,
    NorthAmerica: 4,
    SouthAmerica: 5,
    Europe: 6,
    Asia: 7,
    Oceania: 8,
    ImageCities: 9,
    ImagePlaces: 10,
    Distance: 11,
};
export const QUESTIONS = { Text: 1, CustomImage: 2, Flag: 3, Outline: 4, Distance: 5 };
export const ANSWERS = { TextOptions: 1, LocationNameOptions: 2, FlagOptions: 4, DistanceSlider: 5, MapDistance: 6 };

export const WRONG_OPTIONS = 3;
const TIME_LIMIT_SECONDS = 15;
const NEARBY_CANDIDATES = 7;
// A country one step less known counts as this much further off, so that no option stands out by its obscurity.
const KM_PER_FAME_STEP = 1000;

export function shuffled(items, chance) {
    const keyed = items.map((item) => [chance(), item]);
    return keyed.sort(([a], [b]) => a - b).map(([, item]) => item);
}

/** Collects the quizzes of one category. */
export class Category {
    #number;
    #positions = [];

    quizzes = [];

    constructor(name) {
        this.#number = CATEGORIES[name];
        this.chance = random(name);
    }

    add(id, difficulty, question, answer) {
        this.quizzes.push({
            Id: id,
            Category: this.#number,
            Difficulty: Math.min(difficulty, EXTREME),
            QuestionType: question.Type,
            Question: question,
            AnswerType: answer.Type,
            Answer: answer,
            TimeLimit: TIME_LIMIT_SECONDS,
        });
    }

    /** An answer of one of the three kinds with options. Of every four in a row, one is right at each position. */
    options(type, right, wrong) {
        if (this.#positions.length === 0) this.#positions = shuffled([...Array(WRONG_OPTIONS + 1).keys()], this.chance);
        const index = this.#positions.pop();
        const places = shuffled(wrong, this.chance);
        places.splice(index, 0, right);
        if (type !== ANSWERS.TextOptions) return { Type: type, LocationOptions: places, CorrectAnswerIndex: index };
        return { Type: type, TextOptions: places.map((place) => place.LocationName), CorrectAnswerIndex: index };
    }

    /** Three of the candidates that lie near the country and are about as well known, no two of which clash. */
    plausible(country, candidates, clash = () => false) {
        const remoteness = (other) =>
            distanceKm(country.middle, other.middle) + KM_PER_FAME_STEP * Math.abs(other.fame - country.fame);
        const ranked = candidates.filter((other) => other !== country).sort((a, b) => remoteness(a) - remoteness(b));
        const nearby = shuffled(ranked.splice(0, NEARBY_CANDIDATES), this.chance);
        const chosen = [];
        for (const other of [...nearby, ...ranked])
            if (![country, ...chosen].some((taken) => clash(taken, other))) chosen.push(other);
        return chosen.slice(0, WRONG_OPTIONS);
    }
}

export function textQuestion(text) {
    return { Type: QUESTIONS.Text, Text: text };
}

/** The country in a sentence, with the asterisks that highlight it. */
export function highlighted(country) {
    return `${country.article}*${country.name}*`;
}
