import { fork } from 'node:child_process';
import os from 'node:os';
import { fileURLToPath } from 'node:url';

const WORKER = fileURLToPath(new URL('worker.mjs', import.meta.url));
const MAX_WORKERS = Math.max(1, Math.min(os.cpus().length, 8));

/**
 * Runs jobs in other processes, which start only when there is work. They are processes and not threads because the
 * SVG renderer aborts on some inputs, and that must become an error that names the picture.
 */
export class WorkerPool {
    #storeFolder;
    #idle = [];

    constructor(storeFolder) {
        this.#storeFolder = storeFolder;
    }

    /** Calls `onAnswer(job, answer, milliseconds)` for each job, in the order in which they end. */
    async runAll(jobs, onAnswer) {
        const queue = [...jobs];
        const drain = async () => {
            for (let job = queue.shift(); job; job = queue.shift()) {
                const start = performance.now();
                onAnswer(job, await this.#run(job), performance.now() - start);
            }
        };
        await Promise.all(Array.from({ length: MAX_WORKERS }, drain));
    }

    close() {
        for (const worker of this.#idle.splice(0)) worker.kill();
    }

    #run(job) {
        const worker = this.#idle.pop() ?? fork(WORKER, [this.#storeFolder]);
        return new Promise((resolve) => {
            const onExit = (code, signal) => resolve({ error: `${job.source}: ${job.id} crashed (${signal ?? code})` });
            worker.once('exit', onExit);
            worker.once('message', (answer) => {
                worker.off('exit', onExit);
                this.#idle.push(worker);
                resolve(answer);
            });
            worker.send(job);
        });
    }
}
