// The local backend's quizzes, and the few that ship with the game. docs/questions.md describes the tables.
import { random } from '#kit';
import { ContinentQuizzes } from './_continent_quizzes.mjs';
import { flagQuizzes, outlineQuizzes } from './_country_quizzes.mjs';
import { capitalQuizzes, distanceQuizzes, sightQuizzes } from './_map_quizzes.mjs';
import { Places } from './_places.mjs';
import { shuffled } from './_quiz.mjs';
import { World } from './_world.mjs';

const CONTINENT_TABLES = {
    Africa: 'africa',
    NorthAmerica: 'north_america',
    SouthAmerica: 'south_america',
    Europe: 'europe',
    Asia: 'asia',
    Oceania: 'oceania',
};
const EASY = 1;
const SHIPPED_PER_CATEGORY = 5;

export default function (build) {
    const table = (name) => build.readYaml(`assets/questions/${name}.yaml`);
    const world = new World(build);
    const places = new Places(world);

    const withOptions = [
        flagQuizzes(world, places),
        outlineQuizzes(world, places),
        ...Object.entries(CONTINENT_TABLES).map(([continent, name]) =>
            new ContinentQuizzes(world, places, continent).make(table(`continents/${name}`)),
        ),
    ];
    const withMaps = [
        capitalQuizzes(world, places, table('capitals')),
        sightQuizzes(world, places, table('sights')),
        distanceQuizzes(world, places, table('distances')),
    ];

    for (const quizzes of [...withOptions, ...withMaps]) {
        const lines = quizzes.map((quiz) => `${quiz.Id}\t${quiz.Difficulty}\t${JSON.stringify(quiz)}\n`);
        build.backend.file(`quizzes/${quizzes[0].Category}.tsv`, lines.join(''));
    }
    for (const quiz of withOptions.flatMap(chooseShipped)) build.json(`BundledQuizzes/${quiz.Id}`, bundled(quiz));
}

/** Easy quizzes, no two with the same answer. */
function chooseShipped(quizzes) {
    const answerOf = ({ Answer }) =>
        JSON.stringify((Answer.LocationOptions ?? Answer.TextOptions)[Answer.CorrectAnswerIndex]);
    const easy = shuffled(
        quizzes.filter((quiz) => quiz.Difficulty === EASY),
        random('shipped'),
    );
    return [...new Map(easy.map((quiz) => [answerOf(quiz), quiz])).values()].slice(0, SHIPPED_PER_CATEGORY);
}

/** The quiz with the members of a BundledQuiz. */
function bundled({ Id, Category, Question, Answer }) {
    return {
        _id: Id,
        _category: Category,
        _questionType: Question.Type,
        _questionText: Question.Text,
        _questionLocation: Question.Location,
        _answerType: Answer.Type,
        _textAnswers: Answer.TextOptions,
        _locationAnswers: Answer.LocationOptions,
        _correctAnswerIndex: Answer.CorrectAnswerIndex,
    };
}
