import { pathToFileURL } from 'node:url';
import { ContentError } from './errors.mjs';

/** A script's default export, or what it returns when called with `build` if it is a function. */
export async function runScript(script, build) {
    const { default: main } = await import(pathToFileURL(script));
    if (main === undefined) throw new ContentError('has no default export (a shared module\'s name starts with "_")');
    return typeof main === 'function' ? main(build) : main;
}
