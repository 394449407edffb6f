import { createRequire } from 'node:module';

const WEIGHTS = { SemiBold: 600, Bold: 700, ExtraBold: 800, Black: 900 };
const { resolve } = createRequire(import.meta.url);

/** The typeface's files, by the names that the game knows them under. */
export const FONT_FILES = Object.fromEntries(
    Object.entries(WEIGHTS).map(([name, weight]) => [
        `Nunito-${name}`,
        resolve(`@expo-google-fonts/nunito/${weight}${name}/Nunito_${weight}${name}.ttf`),
    ]),
);
