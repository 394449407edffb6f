import { parseArgs } from 'node:util';

/** Ends the program as every command of the project does on a bad option. */
export function refuse(message) {
    console.error(message);
    process.exit(2);
}

/** Node's `parseArgs`, with `--help` and one-line errors. */
export function parseCommandLine(usage, config) {
    let parsed;
    try {
        parsed = parseArgs({ ...config, options: { ...config.options, help: { type: 'boolean' } } });
    } catch (error) {
        refuse(error.message.split('\n')[0]);
    }
    if (parsed.values.help) {
        console.log(usage);
        process.exit(0);
    }
    return parsed;
}
