// A process of the pool: runs one job at a time and answers with what it read and what it made.
import { BlobStore } from './blob_store.mjs';
import { describeError } from './errors.mjs';
import { recordInputs } from './inputs.mjs';

const store = new BlobStore(process.argv[2]);

process.on('message', async ({ kind, source, args }) => {
    try {
        const { default: run } = await import(`../jobs/${kind}.mjs`);
        const inputs = recordInputs();
        const products = await run({ source, ...args }, store);
        process.send({ inputs, products });
    } catch (error) {
        process.send({ error: describeError(error, source) });
    }
});
