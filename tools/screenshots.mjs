#!/usr/bin/env node
// Plays the start of a new game and writes the README's pictures. Run ./play --build-only first.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const DRIVE = join(process.env.KELMORA_PROGRAMS ?? 'build/release/bin', 'kelmora-drive');
const FOLDER = 'docs/screenshots';
const MOST_LOOKS = 600;

const home = mkdtempSync(join(tmpdir(), 'kelmora-'));
const options = ['--home', home, '--size', '360x780', '--seed', 1, '--now', 1736164800];
const game = spawn(DRIVE, options, { stdio: ['pipe', 'pipe', 'ignore'] });
const answers = createInterface({ input: game.stdout })[Symbol.asyncIterator]();

async function ask(command) {
    game.stdin.write(`${command}\n`);
    return JSON.parse((await answers.next()).value);
}

const buttonOf = (sight, name) => sight.buttons.find((button) => button.name === name);
let taps = 0;

/** Rolls, and takes a popup's buttons in turn, until it sees what it is looking for. */
async function playUntil(isThere) {
    for (let look = 0; look < MOST_LOOKS; look++) {
        const sight = await ask('look');
        if (isThere(sight)) return;
        const button = sight.popups.length ? sight.buttons[taps++ % sight.buttons.length] : buttonOf(sight, 'RollButton');
        if (button) await ask(`tap ${button.x} ${button.y}`);
        await ask('wait 0.7');
    }
    throw new Error('The game never got there.');
}

async function shoot(name, isThere, seconds) {
    await playUntil(isThere);
    await ask(`wait ${seconds}`);
    await ask(`shot ${FOLDER}/${name}.png`);
    console.log(`${FOLDER}/${name}.png`);
}

try {
    mkdirSync(FOLDER, { recursive: true });
    await shoot('quiz', (sight) => buttonOf(sight, 'Option0'), 2);
    await shoot('board', (sight) => !sight.popups.length && buttonOf(sight, 'RollButton'), 4);
    await shoot('purses', (sight) => sight.popups.includes('BonusGame'), 2.5);
    await shoot('postcard', (sight) => buttonOf(sight, 'Photo'), 1.5);
} finally {
    game.stdin.end();
    await once(game, 'exit');
    rmSync(home, { recursive: true });
}
