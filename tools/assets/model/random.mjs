import { createHash } from 'node:crypto';

/** A repeatable source of chance: calling it gives 0 to 1. The seed is a number or a text. */
export function random(seed = 1) {
    let state = createHash('sha1').update(String(seed)).digest().readUInt32LE() || 1;
    const next = () => {
        state ^= state << 13;
        state ^= state >>> 17;
        state ^= state << 5;
        return (state >>> 0) / 2 ** 32;
    };
    next.range = (min, max) => min + (max - min) * next();
    next.int = (min, max) => Math.floor(next.range(min, max + 1));
    next.pick = (items) => items[next.int(0, items.length - 1)];
    next.chance = (probability) => next() < probability;
    return next;
}
