import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { BuildFailure } from './errors.mjs';
import { hashOf } from './files.mjs';
import { Fingerprints } from './fingerprints.mjs';
import { WorkerPool } from './worker_pool.mjs';

const PROJECT = path.relative('.', fileURLToPath(new URL('../../..', import.meta.url)));
const inProject = (file) => path.join(PROJECT, file);

/**
 * Gives the products of jobs, running only those whose code, arguments or inputs differ from the last time.
 *
 * A job is `{id, kind, source, args}`: `kind` names its module in jobs/, and `source` the file to blame. A product is
 * plain data with a `type`; its bulk, if any, lies in the store under `blob`.
 */
export class JobRunner {
    #records;
    #asked = new Set();
    #fingerprints;
    #store;
    #storedBlobs;
    #pool;
    #verbose;

    jobsRun = 0;

    constructor(state, store, verbose) {
        this.#records = state.jobs ?? {};
        this.#fingerprints = new Fingerprints(state.files ?? {}, importAliases());
        this.#store = store;
        this.#storedBlobs = store.all();
        this.#pool = new WorkerPool(store.folder);
        this.#verbose = verbose;
    }

    /** The products of all the jobs, each with its job's `source`. Throws once every job has had its turn. */
    async run(jobs) {
        const signed = jobs.map((job) => ({ ...job, signature: this.#signature(job) }));
        const outdated = signed.filter((job) => !this.#isCurrent(job));
        const faults = [];
        await this.#pool.runAll(outdated, (job, { error, inputs, products }, milliseconds) => {
            this.jobsRun++;
            if (this.#verbose) console.log(`${milliseconds.toFixed(0).padStart(6)} ms  ${job.id}`);
            if (error) faults.push(error);
            else this.#records[job.id] = { signature: job.signature, inputs, products };
        });
        if (faults.length > 0) throw new BuildFailure(faults.sort());

        for (const job of jobs) this.#asked.add(job.id);
        return jobs.flatMap(({ id, source }) => this.#records[id].products.map((product) => ({ ...product, source })));
    }

    /** After a whole build: drops the records and blobs of jobs that no longer exist. */
    forgetUnused() {
        this.#records = Object.fromEntries([...this.#asked].map((id) => [id, this.#records[id]]));
        const products = Object.values(this.#records).flatMap((record) => record.products);
        this.#store.keepOnly(new Set(products.map((product) => product.blob)));
    }

    /** Stops the workers, and returns the state for the next build. */
    close() {
        this.#pool.close();
        return { jobs: this.#records, files: this.#fingerprints.files };
    }

    #signature({ kind, args }) {
        const prints = this.#fingerprints;
        const code = prints.ofModule(inProject(`tools/assets/jobs/${kind}.mjs`));
        // A script's shared modules are loaded once for many jobs, so their use of the palette can't be recorded.
        const script = args?.script ? [prints.ofModule(args.script), prints.of('assets/palette.yaml')] : [];
        return hashOf(JSON.stringify([prints.of(inProject('package-lock.json')), code, script, args]));
    }

    #isCurrent(job) {
        const record = this.#records[job.id];
        return (
            record?.signature === job.signature &&
            Object.entries(record.inputs).every(([input, hash]) => this.#fingerprints.of(input) === hash) &&
            record.products.every(({ blob }) => !blob || this.#storedBlobs.has(blob))
        );
    }
}

function importAliases() {
    const { imports } = JSON.parse(fs.readFileSync(inProject('package.json'), 'utf8'));
    return Object.fromEntries(Object.entries(imports).map(([alias, file]) => [alias, inProject(file)]));
}
