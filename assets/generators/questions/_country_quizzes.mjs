import { slug } from './_names.mjs';
import { ANSWERS, Category, highlighted, QUESTIONS, textQuestion } from './_quiz.mjs';
import { words } from './_world.mjs';

export function flagQuizzes(world, places) {
    const category = new Category('Flag');
    const groups = world.table.flagsAlike.map(words);
    const lookAlike = (a, b) => groups.some((group) => group.includes(a.code) && group.includes(b.code));
    const leftOut = words(world.table.flagsLeftOut);
    const countries = world.countries.filter(({ code }) => !leftOut.includes(code));

    for (const country of countries) {
        const place = places.country(country);
        const options = (type) => {
            const wrong = category.plausible(country, countries, lookAlike);
            return category.options(
                type,
                place,
                wrong.map((other) => places.country(other)),
            );
        };
        const shown = { Type: QUESTIONS.Flag, Text: 'Which country has this flag?', Location: place };
        const named = textQuestion(`Which is the flag of ${highlighted(country)}?`);
        category.add(`flag-shown-${slug(country.code)}`, country.fame, shown, options(ANSWERS.LocationNameOptions));
        category.add(`flag-named-${slug(country.code)}`, country.fame, named, options(ANSWERS.FlagOptions));
    }
    return category.quizzes;
}

export function outlineQuizzes(world, places) {
    const category = new Category('CountryOutline');
    const { contested, shapeless, iconic } = world.table.outlines;
    const leftOut = words(`${contested} ${shapeless}`);

    for (const country of world.countries.filter(({ code }) => !leftOut.includes(code))) {
        const place = places.country(country);
        const wrong = category.plausible(country, world.countries).map((other) => places.country(other));
        category.add(
            `outline-${slug(country.code)}`,
            country.fame + (words(iconic).includes(country.code) ? 0 : 1),
            { Type: QUESTIONS.Outline, Text: 'Which country has this shape?', Location: place },
            category.options(ANSWERS.LocationNameOptions, place, wrong),
        );
    }
    return category.quizzes;
}
