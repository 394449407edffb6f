// Turns assets/ into what the game reads, redoing only what is out of date. docs/content.md describes the formats.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseCommandLine } from './core/command_line.mjs';
import { BuildFailure } from './core/errors.mjs';
import { buildAssets } from './core/pipeline.mjs';

const USAGE = `Usage: node tools/assets/build.mjs [--out DIR] [--root DIR] [--verbose]
  --out DIR    the game's asset folder (default build/assets); DIR.backend and DIR.state go beside it
  --root DIR   the folder that holds assets/ (default the project's)
  --verbose    names each job that runs, with its time`;

const { values } = parseCommandLine(USAGE, {
    options: { out: { type: 'string' }, root: { type: 'string' }, verbose: { type: 'boolean' } },
});
const root = path.resolve(values.root ?? fileURLToPath(new URL('../..', import.meta.url)));
const out = path.resolve(values.out ?? path.join(root, 'build/assets'));
process.chdir(root);

try {
    const { jobs, written, removed } = await buildAssets(out, { verbose: values.verbose });
    const seconds = (performance.now() / 1000).toFixed(1);
    if (jobs + written + removed > 0)
        console.log(`Assets: ${jobs} jobs, ${written} files written, ${removed} removed, in ${seconds} s`);
} catch (error) {
    if (!(error instanceof BuildFailure)) throw error;
    console.error(error.message);
    process.exitCode = 1;
}
