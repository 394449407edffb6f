/** A mistake in the content, which an author can mend from the message alone. */
export class ContentError extends Error {
    /** @param {string} [place] the file (and node) at fault, when it is not simply the job's source */
    constructor(message, place) {
        super(message);
        this.place = place;
    }
}

/** Ends a build; holds one line for each fault found. */
export class BuildFailure extends Error {
    constructor(faults) {
        super([...new Set(faults)].map((fault) => `error: ${fault}`).join('\n'));
    }
}

/** The error as "place: message". For a script, the place is the innermost line of it on the stack. */
export function describeError(error, source) {
    const scriptLine = error.stack?.match(/(?<!tools)\/(assets\/(?:models|generators)\/[^\s:]+\.mjs:\d+)/)?.[1];
    const place = error.place ?? scriptLine ?? source;
    const origin = place.startsWith(source) ? '' : ` (while building ${source})`;
    const explainsItself = error instanceof ContentError || scriptLine;
    return `${place}: ${explainsItself ? error.message : (error.stack ?? error)}${origin}`;
}

/** Throws unless every key of `options` is known, so that a misspelt option is not silently ignored. */
export function checkKeys(options, known, what) {
    const unknown = Object.keys(options).find((key) => !known.includes(key));
    if (unknown) throw new ContentError(`${what} has no "${unknown}" (it takes ${known.join(', ')})`);
}
