// The stages of a build. Source jobs only describe pictures and models; drawing, packing and linking are jobs of
// their own, so that they run side by side and are skipped for whatever came out as before.
import fs from 'node:fs';
import { ART_LIST, namedKeys } from '../content/art_lists.mjs';
import { BlobStore } from './blob_store.mjs';
import { BuildFailure } from './errors.mjs';
import { listFiles, replaceFile } from './files.mjs';
import { JobRunner } from './job_runner.mjs';
import { publish } from './publish.mjs';

const SOURCES = [
    { folder: 'assets/generators', extension: '.mjs', kind: 'generator' },
    { folder: 'assets/models', extension: '.mjs', kind: 'model' },
    { folder: 'assets/templates', extension: '.yaml', kind: 'template' },
    { folder: 'assets/scenes', extension: '.yaml', kind: 'scene' },
    { folder: 'assets/data', extension: '.yaml', kind: 'data' },
    { folder: 'assets/art', extension: '.svg', kind: 'art' },
    { folder: 'assets/art', extension: '.yaml', kind: 'picture_set' },
];
const EXTENSION = /(\.(template|scene|sprite)\.json|\.[^./]+)$/;
const DESCRIPTIONS = ['.scene.json', '.template.json', '.json'];
/**
 * Screens that stay under everything else, by the descriptions that they load, and the atlas group that takes the art
 * which those name. Packed with the art of other screens, such a screen would keep whole shared pages uploaded for a
 * few of their pictures.
 */
const OWN_ATLASES = [
    {
        atlas: 'board_scene',
        roots: [/^scenes\/Board$/, /^Boards\/Area_\d+\/(Area_\d+_UpgradesRegistry|Environment_\d+)$/],
    },
];

/**
 * What the group of a sprite that models show ends in. A model's picture goes to the graphics device with the detail
 * that its camera shows of it where it comes nearest, and so does the page that holds it: packed apart, such a picture
 * keeps no page of the screens' art at the detail of a close-up, and the models of one group share no page with
 * another's.
 */
const MODEL_ATLAS = 'models';

/** Builds the working directory's assets/ into `out`. A build that fails changes nothing there. */
export async function buildAssets(out, { verbose }) {
    const stateFile = `${out}.state/state.json`;
    const state = readState(stateFile);
    const store = new BlobStore(`${out}.state/blobs`);
    const runner = new JobRunner(state, store, verbose);
    const manifests = state.manifests ?? { game: {}, backend: {} };
    try {
        const products = await makeProducts(runner, store);
        const game = publish(out, ofType(products, 'file'), manifests.game, store);
        const backend = publish(`${out}.backend`, ofType(products, 'backend'), manifests.backend, store);
        runner.forgetUnused();
        const [written, removed] = [game.written + backend.written, game.removed + backend.removed];
        return { jobs: runner.jobsRun, written, removed };
    } finally {
        replaceFile(stateFile, JSON.stringify({ ...runner.close(), manifests }));
    }
}

async function makeProducts(runner, store) {
    const products = await runner.run(sourceJobs());
    checkUniqueKeys(products, ['file', 'svg', 'still', 'mesh']);
    checkUniqueKeys(products, ['backend']);
    for (const stage of [iconJobs, drawJobs, stillJobs, atlasJobs, linkJobs, artListJobs])
        products.push(...(await runner.run(stage(products, store))));
    checkUniqueKeys(products, ['file']);
    return products;
}

function sourceJobs() {
    const jobs = SOURCES.flatMap(({ folder, extension, kind }) =>
        listFiles(folder)
            .filter((file) => file.endsWith(extension) && !file.includes('/_'))
            .map((source) => {
                const key = source.slice(folder.length + 1, -extension.length);
                return { id: source, kind, source, args: extension === '.mjs' ? { key, script: source } : { key } };
            }),
    );
    return [...jobs, { id: 'icons named in code', kind: 'code_icons', source: 'src' }];
}

/** One job for each icon that something names and no art of our own provides. */
function iconJobs(products) {
    const provided = new Set(products.filter((product) => product.type !== 'icon').map(keyOf));
    const named = byKey(ofType(products, 'icon').filter((icon) => !provided.has(icon.key)));
    return [...named.values()].map((icon) => jobFor('icon', icon));
}

function drawJobs(products) {
    return ofType(products, 'svg').map((svg) => jobFor('draw', svg));
}

function stillJobs(products) {
    const meshes = byKey(ofType(products, 'mesh'));
    const pictures = byKey([...ofType(products, 'sprite'), ...textureFiles(products)]);
    return ofType(products, 'still').map((still) => {
        const mesh = still.model ? lookUp(meshes, still.model, 'model', still) : still;
        const textures = mesh.textures.map((key) => [key, lookUp(pictures, key, 'picture', mesh).blob]);
        return jobFor('still', { ...still, blob: mesh.blob, textures: Object.fromEntries(textures) });
    });
}

function atlasJobs(products, store) {
    const ownGroups = new Map(
        OWN_ATLASES.flatMap(({ atlas, roots }) => [...namedArt(products, roots, store)].map((key) => [key, atlas])),
    );
    const shownByModels = modelPictures(products, store);
    // A sprite on a page of its own stays there.
    const groupOf = (sprite) => {
        if (sprite.atlas === sprite.key) return sprite.atlas;
        return shownByModels.has(sprite.key) ? `${sprite.atlas}_${MODEL_ATLAS}` : ownGroups.get(sprite.key) || sprite.atlas;
    };
    const sprites = ofType(products, 'sprite')
        .map((sprite) => ({ ...sprite, atlas: groupOf(sprite) }))
        .sort((a, b) => (a.key < b.key ? -1 : 1));
    return [...new Set(sprites.map((sprite) => sprite.atlas))].map((key) => {
        const members = sprites.filter((sprite) => sprite.atlas === key).map(({ source, ...sprite }) => sprite);
        return jobFor('atlas', { key, source: `atlas/${key}`, sprites: members });
    });
}

/**
 * The keys that the descriptions matched by `roots` name, and those that the descriptions they name do, as the game
 * follows them when it readies a scene's art. A folder named as `folder/*` is a set that code picks one from at a
 * time, and is left out.
 */
function namedArt(products, roots, store) {
    const descriptions = new Map(
        ofType(products, 'file')
            .filter((file) => DESCRIPTIONS.some((extension) => file.path.endsWith(extension)))
            .map((file) => [file.path, file]),
    );
    const keys = [...descriptions.keys()].map((path) => path.replace(/(\.scene|\.template)?\.json$/, ''));
    const named = new Set();
    const visit = (key) => {
        if (named.has(key) || key.endsWith('/*')) return;
        named.add(key);
        for (const extension of DESCRIPTIONS) {
            const file = descriptions.get(key + extension);
            if (file) namedKeys(JSON.parse(store.get(file.blob).toString()), () => true).forEach(visit);
        }
    };
    keys.filter((key) => roots.some((root) => root.test(key))).forEach(visit);
    return named;
}

/** The sprites that models show: those of their meshes, and those that their materials name. */
function modelPictures(products, store) {
    const pictures = new Set(ofType(products, 'mesh').flatMap((mesh) => mesh.textures));
    const visit = (json) => {
        if (json === null || typeof json !== 'object') return;
        if (typeof json.Material?.Picture === 'string') pictures.add(json.Material.Picture);
        Object.values(json).forEach(visit);
    };
    for (const file of ofType(products, 'file')) {
        if (DESCRIPTIONS.some((extension) => file.path.endsWith(extension))) {
            visit(JSON.parse(store.get(file.blob).toString()));
        }
    }
    return pictures;
}

function linkJobs(products) {
    const wholeTextures = textureFiles(products).map((file) => ({ key: keyOf(file), texture: keyOf(file) }));
    const places = byKey([...ofType(products, 'place'), ...wholeTextures]);
    return ofType(products, 'mesh').map((mesh) => {
        const found = mesh.textures.map((key) => [key, lookUp(places, key, 'picture', mesh)]);
        return jobFor('link', { ...mesh, places: Object.fromEntries(found) });
    });
}

/**
 * One job for the lists of what art each scene, template and data asset needs, since a list follows the descriptions
 * that it names. It runs again when any description or the set of pictures and models changes.
 */
function artListJobs(products) {
    const files = ofType(products, 'file');
    const descriptions = Object.fromEntries(
        files
            .filter((file) => isDescription(file.path))
            .map((file) => [keyOf(file), { blob: file.blob, isTemplate: file.path.endsWith('.template.json') }]),
    );
    const keysEndingIn = (extension) =>
        files.filter((file) => file.path.endsWith(extension)).map((file) => file.path.slice(0, -extension.length));
    const args = { descriptions, pictures: keysEndingIn('.sprite.json').sort(), models: keysEndingIn('.glb').sort() };
    return [{ id: 'art lists', kind: 'art_list', source: 'assets', args }];
}

function isDescription(path) {
    return path.endsWith('.json') && !path.endsWith('.sprite.json') && !path.endsWith(ART_LIST);
}

function jobFor(kind, { source, type, ...args }) {
    return { id: `${kind} ${args.key}`, kind, source, args };
}

function checkUniqueKeys(products, types) {
    const owners = new Map();
    const faults = [];
    for (const product of products.filter(({ type }) => types.includes(type))) {
        const key = keyOf(product);
        if (owners.has(key)) faults.push(`${product.source}: the key "${key}" is already made by ${owners.get(key)}`);
        else owners.set(key, product.source);
    }
    if (faults.length > 0) throw new BuildFailure(faults);
}

function lookUp(known, key, what, asker) {
    if (!known.has(key)) throw new BuildFailure([`${asker.source}: there is no ${what} "${key}"`]);
    return known.get(key);
}

function keyOf(product) {
    return product.key ?? (product.type === 'file' ? product.path.replace(EXTENSION, '') : product.path);
}

function byKey(products) {
    return new Map(products.map((product) => [keyOf(product), product]));
}

function ofType(products, type) {
    return products.filter((product) => product.type === type);
}

function textureFiles(products) {
    return ofType(products, 'file').filter((file) => file.path.endsWith('.png'));
}

function readState(file) {
    try {
        return JSON.parse(fs.readFileSync(file, 'utf8'));
    } catch {
        return {}; // Missing or damaged: everything is built anew.
    }
}
