import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { listFiles, replaceFile } from '../../tools/assets/core/files.mjs';

/** A throw-away project with the real tools and a few sources; it is removed when the test ends. */
export class Project {
    constructor(test, sources) {
        this.root = fs.mkdtempSync(path.join(os.tmpdir(), 'kelmora-assets-'));
        this.out = path.join(this.root, 'out');
        test.after(() => fs.rmSync(this.root, { recursive: true }));
        fs.symlinkSync(path.resolve('tools'), path.join(this.root, 'tools'));
        fs.copyFileSync('package.json', path.join(this.root, 'package.json'));
        this.write({ 'palette.yaml': 'white: "#FFFFFF"\nred: "#FF0000"\nblue: "#0000FF"', ...sources });
    }

    /** Takes paths below assets/; null removes a file. */
    write(sources) {
        for (const [name, text] of Object.entries(sources)) {
            const file = path.join(this.root, 'assets', name);
            if (text === null) fs.rmSync(file);
            else replaceFile(file, text);
        }
    }

    /** Gives the names of the jobs that ran; throws the build's own message if it fails. */
    build() {
        const args = ['tools/assets/build.mjs', '--root', this.root, '--out', this.out, '--verbose'];
        const { status, stdout, stderr } = spawnSync(process.execPath, args, { encoding: 'utf8' });
        if (status !== 0) throw new Error(stderr);
        return [...stdout.matchAll(/ ms {2}(.*)/g)].map((match) => match[1]).sort();
    }

    outputs() {
        return listFiles(this.out).map((file) => path.relative(this.out, file));
    }

    json(name) {
        return JSON.parse(fs.readFileSync(path.join(this.out, name), 'utf8'));
    }
}
