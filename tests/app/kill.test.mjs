// Kills the playing game at random moments. KELMORA_KILLS makes a longer run.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { test } from 'node:test';

const DRIVE = join(process.env.KELMORA_PROGRAMS ?? 'build/check/bin', 'kelmora-drive');
const KILLS = Number(process.env.KELMORA_KILLS ?? 4);
const LONGEST_LIFE_MS = 1500;
const DAY = 86_400;

/** `ask` gives a command's answer, and null once the game is dead. */
function start(home, run) {
    const game = spawn(DRIVE, ['--home', home, '--seed', run, '--now', 1736164800 + run * DAY]);
    const answers = createInterface({ input: game.stdout })[Symbol.asyncIterator]();
    const log = [];
    game.stderr.on('data', (text) => log.push(text));
    game.stdin.on('error', () => {});
    const ask = async (command) => {
        game.stdin.write(`${command}\n`);
        return JSON.parse((await answers.next()).value ?? 'null');
    };
    return { game, ask, log, exit: once(game, 'close') };
}

async function reachBoard(ask, log) {
    for (let second = 0; (await ask('look')).view !== 'Board'; second++) {
        assert.ok(second < 60, `the board never came:\n${log.join('')}`);
        await ask('wait 1');
    }
}

async function play(ask) {
    for (let sight; (sight = await ask('look')); await ask('wait 0.5')) {
        assert.equal(sight.errors, 0);
        const anyButton = sight.buttons[Math.floor(Math.random() * sight.buttons.length)];
        const button = sight.buttons.find(({ name }) => name === 'RollButton') ?? anyButton;
        if (button) await ask(`tap ${button.x} ${button.y}`);
    }
}

test('a killed game starts again with its last save whole', async (context) => {
    const home = mkdtempSync(join(tmpdir(), 'kelmora-'));
    context.after(() => rmSync(home, { recursive: true, force: true }));
    const saved = (name) => JSON.parse(readFileSync(join(home, 'data', name), 'utf8'));
    let player;
    for (let run = 0; run < KILLS; run++) {
        const { game, ask, log, exit } = start(home, run);
        context.after(() => game.kill('SIGKILL'));
        // Every other life ends in the start-up, where most files are written.
        if (run % 2 === 0) await reachBoard(ask, log);
        setTimeout(() => game.kill('SIGKILL'), Math.random() * LONGEST_LIFE_MS);
        await play(ask);
        assert.deepEqual(await exit, [null, 'SIGKILL'], log.join(''));

        player ??= saved('ix_user.json');
        assert.deepEqual(saved('ix_user.json'), player);
        assert.ok(saved('kelmora_progression.json').AreaInfo);
    }

    const { game, ask, log, exit } = start(home, KILLS);
    context.after(() => game.kill('SIGKILL'));
    await reachBoard(ask, log);
    assert.equal((await ask('look')).errors, 0);
    game.stdin.end();
    assert.deepEqual(await exit, [0, null], log.join(''));
    assert.deepEqual(saved('ix_user.json'), player);
});
