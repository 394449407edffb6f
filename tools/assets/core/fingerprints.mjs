import fs from 'node:fs';
import path from 'node:path';
import { hashOf, listFiles } from './files.mjs';

const LOCAL_IMPORT = /\b(?:from|import)\s*\(?\s*['"]([.#][^'"]+)['"]/g;

/**
 * The present content hashes of inputs. An input is a file's path, or a folder's with a closing slash, which stands
 * for the names in it. A file whose size and time are those of the last build is not read again.
 */
export class Fingerprints {
    #earlier;
    #folders = new Map();
    #modules = new Map();
    #aliases;

    /** What to hand to the next build's constructor. */
    files = {};

    /** @param aliases the `imports` of package.json, with paths from the working directory */
    constructor(earlier, aliases) {
        this.#earlier = earlier;
        this.#aliases = aliases;
    }

    /** Null for a missing file. */
    of(input) {
        if (!input.endsWith('/')) return this.#file(input)?.hash ?? null;
        if (!this.#folders.has(input)) this.#folders.set(input, hashOf(listFiles(input.slice(0, -1)).join('\n')));
        return this.#folders.get(input);
    }

    /** One hash over a script and all the project's modules that it imports, directly or not. */
    ofModule(script) {
        if (!this.#modules.has(script)) {
            const modules = new Set([script]);
            for (const module of modules)
                for (const specifier of this.#file(module)?.imports ?? [])
                    modules.add(this.#aliases[specifier] ?? path.join(path.dirname(module), specifier));
            this.#modules.set(script, hashOf([...modules].map((module) => this.of(module)).join()));
        }
        return this.#modules.get(script);
    }

    #file(file) {
        if (this.files[file]) return this.files[file];
        const stat = fs.statSync(file, { throwIfNoEntry: false });
        if (!stat?.isFile()) return undefined;
        const stamp = `${stat.size} ${stat.mtimeMs}`;
        const earlier = this.#earlier[file];
        this.files[file] = earlier?.stamp === stamp ? earlier : { stamp, ...examine(file) };
        return this.files[file];
    }
}

function examine(file) {
    const bytes = fs.readFileSync(file);
    if (!file.endsWith('.mjs')) return { hash: hashOf(bytes) };
    return { hash: hashOf(bytes), imports: [...bytes.toString().matchAll(LOCAL_IMPORT)].map((match) => match[1]) };
}
