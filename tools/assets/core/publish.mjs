import fs from 'node:fs';
import path from 'node:path';
import { replaceFile } from './files.mjs';

/**
 * Makes a folder hold `files` (`{path, blob}`), and removes what an earlier build wrote there and this one did not.
 * Files of any other origin are left alone. `manifest` is the earlier call's, and is brought up to date.
 */
export function publish(folder, files, manifest, store) {
    const wanted = new Set(files.map((file) => file.path));
    const stale = Object.keys(manifest).filter((name) => !wanted.has(name));
    fs.mkdirSync(folder, { recursive: true });
    for (const name of stale) {
        removeWithEmptyFolders(folder, name);
        delete manifest[name];
    }

    const changed = files.filter((file) => !isPublished(folder, file, manifest[file.path]));
    for (const { path: name, blob } of changed) {
        const bytes = store.get(blob);
        replaceFile(path.join(folder, name), bytes);
        manifest[name] = { blob, size: bytes.length };
    }
    return { written: changed.length, removed: stale.length };
}

function isPublished(folder, file, entry) {
    if (entry?.blob !== file.blob) return false;
    return fs.statSync(path.join(folder, file.path), { throwIfNoEntry: false })?.size === entry.size;
}

function removeWithEmptyFolders(root, name) {
    fs.rmSync(path.join(root, name), { force: true });
    for (let parent = path.dirname(name); parent !== '.'; parent = path.dirname(parent)) {
        const folder = path.join(root, parent);
        if (fs.existsSync(folder) && fs.readdirSync(folder).length === 0) fs.rmdirSync(folder);
    }
}
