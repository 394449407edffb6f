// How a job reads the project. What it reads this way is recorded, and the job runs again when any of it changes.
import fs from 'node:fs';
import { ContentError } from './errors.mjs';
import { hashOf, listFiles } from './files.mjs';

const lastRead = new Map();
let recorded = {};

/** Begins a new record, and returns it: input to hash, filled in as the job reads. */
export function recordInputs() {
    recorded = {};
    return recorded;
}

export function readIfPresent(file) {
    const bytes = fs.existsSync(file) ? fs.readFileSync(file) : undefined;
    lastRead.set(file, bytes ? hashOf(bytes) : null);
    noteInput(file);
    return bytes;
}

/** Records a file whose content the caller has kept from an earlier job's reading. */
export function noteInput(file) {
    recorded[file] = lastRead.get(file);
}

export function readBytes(file) {
    const bytes = readIfPresent(file);
    if (!bytes) throw new ContentError(`there is no file ${file}`);
    return bytes;
}

export function readText(file) {
    return readBytes(file).toString();
}

export function readFolder(folder) {
    const bare = folder.replace(/\/$/, '');
    const files = listFiles(bare);
    recorded[`${bare}/`] = hashOf(files.join('\n'));
    return files;
}
