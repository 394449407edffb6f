// Walks the built bank of questions. It shares no code with the generators, and reads the packages itself.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import test from 'node:test';
import { geoContains } from 'd3-geo';
import { feature } from 'topojson-client';
import { parse } from 'yaml';

const require = createRequire(import.meta.url);

const GAME = 'build/assets';
const BACKEND = 'build/assets.backend';
const [FLAG, OUTLINE, CITIES, SIGHTS, DISTANCE] = [1, 2, 9, 10, 11];
const CONTINENTS = [3, 4, 5, 6, 7, 8];
const WITH_OPTIONS = [FLAG, OUTLINE, ...CONTINENTS];

// By category: the least number of quizzes, and the pairs of question and answer kind that its screens can show.
const CATEGORIES = new Map([
    [FLAG, { least: 2 * 192, kinds: ['3 2', '1 4'] }],
    [OUTLINE, { least: 150, kinds: ['4 2'] }],
    ...CONTINENTS.map((category) => [category, { least: 40, kinds: ['1 1', '1 2'] }]),
    [CITIES, { least: 100, kinds: ['2 6'] }],
    [SIGHTS, { least: 40, kinds: ['2 6'] }],
    [DISTANCE, { least: 60, kinds: ['5 5'] }],
]);
const CONTINENT_MAPS = [
    { Min: { Lat: -38.3605, Lng: -21.3901 }, Max: { Lat: 39.7486, Lng: 63.5901 } },
    { Min: { Lat: -11.6325, Lng: 45.4068 }, Max: { Lat: 72.5443, Lng: 164.4883 } },
    { Min: { Lat: 34.2147, Lng: -26.312 }, Max: { Lat: 71.6806, Lng: 41.7932 } },
    { Min: { Lat: 6.204, Lng: -169.7495 }, Max: { Lat: 77.1886, Lng: -50.668 } },
    { Min: { Lat: -57.1969, Lng: -103.6558 }, Max: { Lat: 14.742, Lng: -18.6756 } },
    { Min: { Lat: -50.3417, Lng: 109.4316 }, Max: { Lat: 12.0355, Lng: 179.998 } },
];

// Flags that a player who knows the answer can still take for one another.
const FLAGS_ALIKE = [
    'RO TD', 'ID MC', 'NL LU', 'AU NZ', 'ML GN', 'SV NI', 'AE KW', 'JO KW', 'JO SD', 'SD SS', 'HR SI', 'IS NO', 'AL ME',
    'CN VN', 'DK NO', 'IR KW', 'KE SS', 'TR TN', 'SY KW', 'SY JO', 'AR UY', 'CD TZ', 'NZ TV', 'AZ UZ',
];
// Afghanistan's flag has been disputed since 2021.
const FLAGS_DISPUTED = ['AF'];

const table = parse(fs.readFileSync('assets/questions/countries.yaml', 'utf8'));
const countries = new Map(require('world-countries').map((country) => [country.cca2, country]));
const bank = new Map([...CATEGORIES.keys()].map((category) => [category, readCategory(category)]));

function readCategory(category) {
    const lines = fs.readFileSync(`${BACKEND}/quizzes/${category}.tsv`, 'utf8').trimEnd().split('\n');
    return lines.map((line) => {
        const [id, difficulty, json] = line.split('\t');
        const quiz = JSON.parse(json);
        assert.deepEqual([quiz.Id, quiz.Difficulty, quiz.Category], [id, Number(difficulty), category]);
        return quiz;
    });
}

const quizzesOf = (...categories) => categories.flatMap((category) => bank.get(category));
const optionNames = ({ Answer }) => Answer.TextOptions ?? Answer.LocationOptions.map((place) => place.LocationName);
const rightPlace = ({ Answer }) => Answer.Location ?? Answer.LocationOptions?.[Answer.CorrectAnswerIndex];
const placesOf = ({ Question, Answer }) => [
    ...(Question.Location ? [Question.Location] : []),
    ...(Question.Locations ?? []),
    ...(Answer.Location ? [Answer.Location] : []),
    ...(Answer.LocationOptions ?? []),
];
const radians = (degrees) => (degrees * Math.PI) / 180;
const mapX = ({ Lng }) => (Lng + 180) / 360;
const mapY = ({ Lat }) => 0.5 + Math.log(Math.tan(Math.PI / 4 + radians(Lat) / 2)) / (2 * Math.PI);

function kilometres(from, to) {
    const sine = (degrees) => Math.sin(radians(degrees) / 2) ** 2;
    const h =
        sine(to.Lat - from.Lat) + Math.cos(radians(from.Lat)) * Math.cos(radians(to.Lat)) * sine(to.Lng - from.Lng);
    return 2 * 6371 * Math.asin(Math.sqrt(h));
}

function holds({ Min, Max }, { Lat, Lng }) {
    return Lat >= Min.Lat && Lat <= Max.Lat && Lng >= Min.Lng && Lng <= Max.Lng;
}

/** English keeps the accents of the common Western letters (São Paulo, Zürich, Kraków) and writes any other letter
 * plainly: Izmir, Chisinau, Lake Taupo. */
function isEnglishLetter(letter) {
    if (/^[A-Za-z]$/.test(letter)) return true;
    return letter <= '\u00ff' && /^[A-Za-z]\p{M}+$/u.test(letter.normalize('NFD'));
}

function assertPicture(file) {
    assert.equal(fs.readFileSync(file).toString('latin1', 1, 4), 'PNG', file);
}

test('every category is full of well-formed quizzes', () => {
    for (const [category, { least, kinds }] of CATEGORIES) {
        assert.ok(bank.get(category).length >= least, `category ${category} is too small`);
        for (const { Id, Difficulty, QuestionType, Question, AnswerType, Answer } of bank.get(category)) {
            assert.match(Id, /^[a-z0-9-]+$/);
            assert.ok([1, 2, 3, 4].includes(Difficulty), Id);
            assert.ok(kinds.includes(`${QuestionType} ${AnswerType}`), Id);
            assert.deepEqual([Question.Type, Answer.Type], [QuestionType, AnswerType], Id);
            assert.match(Question.Text, /^[^*]*(\*[^*]+\*[^*]*)?\?$/, Id);
            assert.ok(Question.Text.length <= 80 && !Question.Text.includes('undefined'), Id);
            // By area another option can win: Juneau over Anchorage, Houston over New York.
            assert.doesNotMatch(Question.Text, /largest city/, Id);
        }
    }
    const ids = quizzesOf(...bank.keys()).map((quiz) => quiz.Id);
    assert.deepEqual(
        ids.filter((id, index) => ids.indexOf(id) !== index),
        [],
    );
});

test('there are four different options, and the right one is as often at each position', () => {
    for (const category of WITH_OPTIONS) {
        const counts = [0, 0, 0, 0];
        for (const quiz of bank.get(category)) {
            assert.deepEqual([optionNames(quiz).length, new Set(optionNames(quiz)).size], [4, 4], quiz.Id);
            for (const name of optionNames(quiz)) assert.match(name, /^[^@]{2,32}$/, quiz.Id);
            counts[quiz.Answer.CorrectAnswerIndex]++;
        }
        assert.ok(counts.length === 4 && Math.max(...counts) - Math.min(...counts) <= 1, `${category}: ${counts}`);
    }
});

test('a flag or an outline is that of the right option', () => {
    for (const quiz of quizzesOf(FLAG, OUTLINE)) {
        const { CountryCode, LocationName } = rightPlace(quiz);
        assert.equal(LocationName, countries.get(CountryCode).name.common);
        if (quiz.Question.Location) assert.equal(quiz.Question.Location.CountryCode, CountryCode, quiz.Id);
        else assert.ok(quiz.Question.Text.includes(`*${LocationName}*`), quiz.Id);
    }
});

test('no flag question offers two flags alike, nor a disputed one', () => {
    const groups = table.flagsAlike.map((group) => group.split(' '));
    const alike = (a, b) => a !== b && groups.some((group) => group.includes(a) && group.includes(b));
    for (const pair of FLAGS_ALIKE) assert.ok(alike(...pair.split(' ')), `${pair} share no group`);
    for (const { Id, Answer } of bank.get(FLAG)) {
        const codes = Answer.LocationOptions.map((place) => place.CountryCode);
        for (const code of codes) {
            assert.ok(!FLAGS_DISPUTED.includes(code), `${Id} shows ${code}`);
            const twin = codes.find((other) => alike(code, other));
            assert.ok(!twin, `${Id} offers ${code} with ${twin}`);
        }
    }
});

test('every name is written as in English', () => {
    for (const quiz of quizzesOf(...bank.keys())) {
        const names = [...placesOf(quiz).map((place) => place.LocationName), ...(quiz.Answer.TextOptions ?? [])];
        for (const text of [quiz.Question.Text, ...names]) {
            const foreign = [...text.normalize('NFC')].filter((it) => /\p{L}/u.test(it) && !isEnglishLetter(it));
            assert.deepEqual(foreign, [], `${quiz.Id}: ${text}`);
        }
    }
});

test('only the right option is a neighbour, or without a coast', () => {
    for (const { Id, Answer } of quizzesOf(...CONTINENTS)) {
        const [, kind, code] = /^(neighbour|landlocked)-(..)$/.exec(Id) ?? [];
        if (!kind || !Answer.LocationOptions) continue;
        const { borders } = countries.get(code.toUpperCase());
        Answer.LocationOptions.forEach(({ CountryCode }, index) => {
            const { cca3, landlocked } = countries.get(CountryCode);
            assert.equal(
                kind === 'neighbour' ? borders.includes(cca3) : landlocked,
                index === Answer.CorrectAnswerIndex,
                Id,
            );
        });
    }
});

test('every picture is on the backend, and flags and outlines are built in too', () => {
    for (const { QuestionType, Question, AnswerType, Answer } of quizzesOf(...bank.keys())) {
        const flags = [
            ...(QuestionType === 3 ? [Question.Location] : []),
            ...(AnswerType === 4 ? Answer.LocationOptions : []),
        ];
        for (const { FlagUrl, CountryCode } of flags) {
            assertPicture(`${BACKEND}/images/${FlagUrl}`);
            assertPicture(`${GAME}/Assets/Images/Countries/Flags/${CountryCode.toLowerCase()}.png`);
        }
        if (QuestionType === 4) {
            assertPicture(`${BACKEND}/images/${Question.Location.OutlineUrl}`);
            assertPicture(`${GAME}/CountryOutlines/${Question.Location.CountryCode}.png`);
        }
        if (QuestionType === 2) {
            assert.match(Question.CustomImageUrl, /^ixquizimage\/[a-z0-9-]+\.png$/);
            assertPicture(`${BACKEND}/images/${Question.CustomImageUrl}`);
        }
    }
});

test('a pinned answer lies on a continent map', () => {
    for (const quiz of quizzesOf(...CONTINENTS).filter(({ AnswerType }) => AnswerType === 2))
        assert.ok(
            CONTINENT_MAPS.some((map) => holds(map, rightPlace(quiz).Coordinates)),
            quiz.Id,
        );
});

test('a postcard is from the country on its stamp', () => {
    const atlas = require('world-atlas/countries-50m.json');
    const lands = feature(atlas, atlas.objects.countries).features;
    // The atlas is coarse, and many of the places lie on a shore.
    const around = [0, -0.15, 0.15, -0.3, 0.3];
    for (const { CountryCode, LocationName, Coordinates } of quizzesOf(CITIES, SIGHTS).map(rightPlace)) {
        if (!CountryCode) continue;
        const parts = lands.filter((land) => land.id === countries.get(CountryCode).ccn3);
        const isInside = (east, north) =>
            parts.some((land) => geoContains(land, [Coordinates.Lng + east, Coordinates.Lat + north]));
        assert.ok(
            around.some((east) => around.some((north) => isInside(east, north))),
            LocationName,
        );
    }
});

test('a postcard’s map is square, holds the place off-centre, and is fair to a finger', () => {
    for (const { Id, Answer } of quizzesOf(CITIES, SIGHTS)) {
        const { Min, Max } = Answer.Bounds;
        const place = Answer.Location.Coordinates;
        const side = mapX(Max) - mapX(Min);
        assert.ok(Min.Lng >= -180 && Max.Lng <= 180 && Math.abs(mapY(Max) - mapY(Min) - side) < 1e-5, Id);

        const [x, y] = [(mapX(place) - mapX(Min)) / side, (mapY(place) - mapY(Min)) / side];
        assert.ok(Math.min(x, y, 1 - x, 1 - y) > 0.06, `${Id} is at the edge`);

        const sideKm = 40030 * side * Math.cos(radians(place.Lat));
        const target = Answer.MaxDistance / 1000 / sideKm;
        assert.ok(target > 0.06 && target < 0.1, `${Id} has a target of ${target}`);
        assert.ok(Math.hypot(x - 0.5, y - 0.5) > 1.5 * target, `${Id} is won by tapping the middle`);
    }
});

test('a distance is true, fits its map, and is not won by an untouched slider', () => {
    for (const { Id, Question, Answer } of bank.get(DISTANCE)) {
        const [from, to] = Question.Locations;
        const { MinValue, MaxValue, Step, ErrorMargin, CorrectAnswer } = Answer;
        assert.notEqual(from.Id, to.Id);
        assert.ok(Math.abs(kilometres(from.Coordinates, to.Coordinates) - CorrectAnswer) <= 5, Id);
        assert.ok(Math.abs(from.Coordinates.Lng - to.Coordinates.Lng) < 45, `${Id} is too wide`);
        assert.ok(Number.isInteger(Step) && Step > 0 && MinValue < CorrectAnswer && CorrectAnswer < MaxValue, Id);
        assert.ok(
            Math.abs((MinValue + MaxValue) / 2 - CorrectAnswer) > (ErrorMargin / 100) * (MaxValue - MinValue),
            Id,
        );
    }
});

test('five easy quizzes of each category with options ship with the game', () => {
    const folder = `${GAME}/BundledQuizzes`;
    const shipped = fs.readdirSync(folder).map((name) => JSON.parse(fs.readFileSync(`${folder}/${name}`, 'utf8')));
    assert.deepEqual(
        shipped.map((quiz) => quiz._category).sort(),
        WITH_OPTIONS.flatMap((category) => Array(5).fill(category)),
    );
    for (const quiz of shipped) {
        const { Difficulty, Question, Answer } = bank.get(quiz._category).find(({ Id }) => Id === quiz._id);
        assert.equal(Difficulty, 1, quiz._id);
        assert.deepEqual(
            [quiz._questionType, quiz._questionText, quiz._questionLocation],
            [Question.Type, Question.Text, Question.Location],
        );
        assert.deepEqual(
            [quiz._answerType, quiz._textAnswers, quiz._locationAnswers, quiz._correctAnswerIndex],
            [Answer.Type, Answer.TextOptions, Answer.LocationOptions, Answer.CorrectAnswerIndex],
        );
    }
});
