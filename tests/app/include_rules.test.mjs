// Holds the layers apart: docs/architecture.md gives the reasons.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { test } from 'node:test';

function filesBelow(folder) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
        entry.isDirectory() ? filesBelow(`${folder}/${entry.name}`) : `${folder}/${entry.name}`,
    );
}

const includes = ['src', 'server', 'tools', 'bench']
    .flatMap(filesBelow)
    .filter((file) => /\.[ch]pp$/.test(file))
    .flatMap((file) =>
        [...readFileSync(file, 'utf8').matchAll(/^#include (["<])(.+)[">]/gm)].map(([, opening, header]) => ({
            file,
            header,
            isOurs: opening === '"',
        })),
    );

const isLowLayer = (path) => /^(src\/)?(engine|platform)\//.test(path);
const isServer = (path) => path.startsWith('server/');

/** The engine is one module, and an installer puts together the modules of its top folder. */
function isOutsideModuleOf(file, header) {
    const seesWholeFolder = file.startsWith('src/engine/') || file.endsWith('_installer.cpp');
    const module = header.slice(0, header.indexOf(seesWholeFolder ? '/' : '/impl/') + 1);
    return !file.startsWith(`src/${module}`) && !file.startsWith(module);
}

const rules = {
    'the engine and the platform include no game header': ({ file, header, isOurs }) =>
        isLowLayer(file) && isOurs && !isLowLayer(header),
    // Besides the bench's bare window, the yardstick of the memory figures, which must load nothing of ours.
    'only they include SDL, OpenGL or curl': ({ file, header, isOurs }) =>
        !isLowLayer(file) && file !== 'bench/bare_window/main.cpp' && !isOurs && /^(SDL|GL|EGL|curl)/.test(header),
    "a module's impl/ is its own": ({ file, header }) => header.includes('/impl/') && isOutsideModuleOf(file, header),
    'the local backend includes nothing of the game': ({ file, header, isOurs }) =>
        isServer(file) && isOurs && !isServer(header),
    'only app/ starts the local backend': ({ file, header }) =>
        file.startsWith('src/') && !file.startsWith('src/app/') && isServer(header),
    'nothing below app/ includes it, the tools or the tests': ({ file, header, isOurs }) =>
        file.startsWith('src/') && !file.startsWith('src/app/') && isOurs && /^(app|tools|tests|bench)\//.test(header),
};

for (const [rule, isBrokenBy] of Object.entries(rules)) {
    test(rule, () => {
        const breaches = includes.filter(isBrokenBy).map(({ file, header }) => `${file} includes ${header}`);
        assert.deepEqual(breaches, []);
    });
}
