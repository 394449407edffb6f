// The real game in a real window, on a virtual X display.
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { setTimeout as pause } from 'node:timers/promises';

const GAME = join(process.env.KELMORA_PROGRAMS ?? 'build/check/bin', 'kelmora');
const DRIVE = join(process.env.KELMORA_PROGRAMS ?? 'build/check/bin', 'kelmora-drive');
const { DISPLAY, WAYLAND_DISPLAY, SDL_VIDEODRIVER, ...HEADLESS } = process.env;
const PATIENCE_MS = 120_000;

function temporaryFolder(context) {
    const folder = mkdtempSync(join(tmpdir(), 'kelmora-'));
    context.after(() => rmSync(folder, { recursive: true, force: true }));
    return folder;
}

/** Xvfb keeps its screen in a file: a header, a colour table, and then rows of BGRX pixels. */
async function startDisplay(context, folder) {
    const options = ['-displayfd', '1', '-screen', '0', '900x700x24', '-fbdir', folder];
    const server = spawn('Xvfb', options, { stdio: ['ignore', 'pipe', 'ignore'] });
    context.after(() => server.kill());
    const [number] = await once(server.stdout, 'data');
    const env = { ...HEADLESS, DISPLAY: `:${parseInt(number)}` };
    return {
        env,
        xdotool: (...words) => execFileSync('xdotool', words.map(String), { env, timeout: PATIENCE_MS }).toString().trim(),
        pixel(x, y) {
            const dump = readFileSync(join(folder, 'Xvfb_screen0'));
            const at = dump.readUInt32BE(0) + dump.readUInt32BE(76) * 12 + y * dump.readUInt32BE(48) + x * 4;
            return { red: dump[at + 2], green: dump[at + 1], blue: dump[at] };
        },
    };
}

async function until(what, condition) {
    for (const deadline = Date.now() + PATIENCE_MS; !condition(); await pause(50))
        assert.ok(Date.now() < deadline, `never saw ${what}`);
}

const isWhite = ({ red, green, blue }) => Math.min(red, green, blue) > 240;
const isGreen = ({ red, green, blue }) => green > 170 && red < 120 && blue < 130;
const isRed = ({ red, green }) => red > 220 && green < 130;
const isBar = ({ red, blue }) => red < 40 && blue > 50 && blue < 90;

test('follows a resize, takes a click and ends on SIGTERM', async (context) => {
    const folder = temporaryFolder(context);
    const { env, xdotool, pixel } = await startDisplay(context, folder);
    const game = spawn(GAME, ['--home', folder, '--scene', 'Test', '--size', '300x650'], { env, stdio: 'inherit' });
    context.after(() => game.kill('SIGKILL'));
    const exit = once(game, 'exit');
    await until('the bar of buttons', () => isWhite(pixel(304, 668)));

    const window = xdotool('search', '--name', '^Kelmora$');
    xdotool('windowmove', window, 0, 0, 'windowsize', window, 850, 600);
    await until('the game between bars', () => isBar(pixel(190, 300)) && isBar(pixel(660, 300)) && isWhite(pixel(204, 595)));

    xdotool('mousemove', 425, 520, 'click', 1);
    await until('the popup dim the screen', () => !isWhite(pixel(204, 595)));

    game.kill('SIGTERM');
    assert.deepEqual(await exit, [0, null]);
});

test('a new player rolls with a real click', async (context) => {
    const folder = temporaryFolder(context);
    const { env, xdotool, pixel } = await startDisplay(context, folder);
    const game = spawn(GAME, ['--home', folder, '--size', '300x650'], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    context.after(() => game.kill('SIGKILL'));
    const exit = once(game, 'exit');
    let log = '';
    game.stderr.on('data', (text) => (log += text));

    // The window stands in the middle of the display. The welcome's button is green, and the roll button red.
    await until('the welcome', () => isGreen(pixel(385, 537)) && isWhite(pixel(335, 537)));
    await until('the roll button', () => {
        const isThere = isRed(pixel(450, 595));
        if (!isThere) xdotool('mousemove', 385, 537, 'click', 1);
        return isThere;
    });
    await until('a roll', () => {
        xdotool('mousemove', 450, 580, 'click', 1);
        return log.includes('] travel');
    });

    game.kill('SIGTERM');
    assert.deepEqual(await exit, [0, null], log);
    assert.doesNotMatch(log, /Unhandled error/);
    const { Stats } = JSON.parse(readFileSync(join(folder, 'data/kelmora_progression.json'), 'utf8'));
    assert.equal(Stats.Tickets.Value, 24);
});

test('says in one line why it cannot start', (context) => {
    const home = temporaryFolder(context);
    for (const [options, status, line, program] of [
        [['--scene', 'Test'], 1, /no display/],
        [['--scene', 'Nowhere'], 2, /--scene.*Test/],
        [['--scene', 'Rendering3DScene'], 2, /"Rendering3DScene" only opens beside another scene; there are: (?!.*3D)/],
        [['--size', '5x'], 2, /--size/],
        [['--size', '99x500'], 2, /--size takes WxH, each side from 100 to 4096 pixels, not "99x500"/],
        [['--platform', 'toaster'], 2, /--platform/],
        [['--seed', '1'], 2, /--seed/],
        [['--now', '7258118400'], 2, /--now takes UNIX_SECONDS, from 0 to 7258118399, the end of 2199, not "7258118400"/,
            DRIVE],
    ]) {
        const result = spawnSync(program ?? GAME, ['--home', home, ...options], { env: HEADLESS, encoding: 'utf8' });
        assert.equal(result.status, status, result.stderr);
        assert.match(result.stderr, line);
        assert.equal(result.stderr.trim().split('\n').length, 1, result.stderr);
    }
});
