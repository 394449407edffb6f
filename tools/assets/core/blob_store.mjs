import fs from 'node:fs';
import path from 'node:path';
import { hashOf, replaceFile } from './files.mjs';

/** Everything that jobs make, finished or not, filed under its content's hash. Several processes may share it. */
export class BlobStore {
    constructor(folder) {
        this.folder = folder;
        fs.mkdirSync(folder, { recursive: true });
    }

    put(data) {
        const blob = hashOf(data);
        if (!fs.existsSync(this.#path(blob))) replaceFile(this.#path(blob), data);
        return blob;
    }

    get(blob) {
        return fs.readFileSync(this.#path(blob));
    }

    all() {
        return new Set(fs.readdirSync(this.folder));
    }

    keepOnly(wanted) {
        for (const blob of this.all()) if (!wanted.has(blob)) fs.rmSync(this.#path(blob), { force: true });
    }

    #path(blob) {
        return path.join(this.folder, blob);
    }
}
