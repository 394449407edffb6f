import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const HASH_DIGITS = 24;

export function hashOf(data) {
    return createHash('sha1').update(data).digest('hex').slice(0, HASH_DIGITS);
}

/** Every file below a folder, sorted, without hidden files and editors' backups; none if the folder is absent. */
export function listFiles(folder) {
    if (!fs.existsSync(folder)) return [];
    return fs
        .readdirSync(folder, { withFileTypes: true })
        .filter((entry) => !entry.name.startsWith('.') && !entry.name.endsWith('~'))
        .flatMap((entry) => (entry.isDirectory() ? listFiles(`${folder}/${entry.name}`) : `${folder}/${entry.name}`))
        .sort();
}

/** Writes through a temporary file, so that a reader never sees half of it. */
export function replaceFile(file, data) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    const temporary = `${file}.${process.pid}.tmp`;
    fs.writeFileSync(temporary, data);
    fs.renameSync(temporary, file);
}
