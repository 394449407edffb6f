import { isIconKey } from '../art/icons.mjs';
import { readFolder, readText } from '../core/inputs.mjs';

/** Asks for every icon whose whole key stands as a string literal in the game's code. */
export default function ({ source }) {
    const literals = readFolder(source).flatMap((file) => readText(file).match(/(?<=")icons\/[^"]+(?=")/g) ?? []);
    return [...new Set(literals)].filter(isIconKey).map((key) => ({ type: 'icon', key }));
}
