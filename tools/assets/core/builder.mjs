import { iconSvg, isIconKey } from '../art/icons.mjs';
import { prepareSvg } from '../art/svg.mjs';
import { resolveColors } from '../content/palette.mjs';
import { expandScene, expandTemplate } from '../content/templates.mjs';
import { readYaml } from '../content/yaml.mjs';
import { bakeMesh, encodeMesh, texturesOf } from '../model/mesh.mjs';
import { checkKeys, ContentError } from './errors.mjs';
import { readBytes, readFolder, readText } from './inputs.mjs';

const PICTURE_OPTIONS = ['scale', 'border', 'atlas', 'backendCopy'];
const STILL_OPTIONS = ['size', 'yaw', 'pitch', 'margin', 'shadow', 'parts', 'camera', 'backdrop', 'scale', 'atlas'];

/**
 * What a generator gets as `build`, and what every other source is built with. Paths to read start at the project's
 * root. docs/content.md describes each method.
 */
export class Builder {
    #store;
    #source;
    #icons = new Set();
    #products = [];

    readBytes = readBytes;
    readText = readText;
    readYaml = readYaml;
    readFolder = readFolder;

    /** The local backend's content folder. */
    backend = {
        file: (path, data) => this.#add({ type: 'backend', path: checkedPath(path), blob: this.#store.put(data) }),
        json: (path, value) => this.backend.file(`${path}.json`, JSON.stringify(value)),
        still: (path, model, options = {}) => this.#add({ ...this.#still(path, model, options), isForBackend: true }),
    };

    constructor(source, store) {
        this.#source = source;
        this.#store = store;
    }

    readJson(file) {
        return JSON.parse(readText(file));
    }

    file(path, data) {
        this.#add({ type: 'file', path: checkedPath(path), blob: this.#store.put(data) });
    }

    json(key, value) {
        const noteIcon = (_, member) => {
            if (isIconKey(member)) this.#icons.add(member);
            return member;
        };
        this.file(`${key}.json`, JSON.stringify(value, noteIcon));
    }

    data(key, value) {
        this.json(key, resolveColors(value));
    }

    template(key, node, params = {}) {
        this.json(`${key}.template`, expandTemplate(node, this.#source, key, params));
    }

    scene(name, scene) {
        this.json(`scenes/${name}.scene`, expandScene(scene, this.#source));
    }

    sprite(key, svg, options = {}) {
        checkKeys(options, PICTURE_OPTIONS, `the picture "${key}"`);
        if (options.backendCopy) checkedPath(options.backendCopy);
        const { text, settings } = prepareSvg(svg);
        this.#add({ type: 'svg', key: checkedPath(key), blob: this.#store.put(text), ...settings, ...options });
    }

    png(key, svg, options = {}) {
        this.sprite(key, svg, { scale: 1, atlas: 'none', ...options });
    }

    icon(key, icon, { size = 64, ...options } = {}) {
        this.sprite(key, iconSvg(icon, size), options);
    }

    model(key, shapes) {
        this.#add({ type: 'mesh', key: checkedPath(key), ...this.#storeMesh(shapes) });
    }

    still(key, model, options = {}) {
        this.#add(this.#still(key, model, options));
    }

    get products() {
        return [...this.#products, ...[...this.#icons].map((key) => ({ type: 'icon', key }))];
    }

    #add(product) {
        this.#products.push(product);
    }

    #still(key, model, options) {
        checkKeys(options, STILL_OPTIONS, `the still "${key}"`);
        const subject = typeof model === 'string' ? { model } : this.#storeMesh(model);
        const backdrop = options.backdrop && prepareSvg(options.backdrop).text;
        return { type: 'still', key: checkedPath(key), ...subject, options: { ...options, backdrop } };
    }

    #storeMesh(shapes) {
        const mesh = bakeMesh(shapes);
        const textures = texturesOf(mesh);
        for (const key of textures.filter(isIconKey)) this.#icons.add(key);
        return { blob: this.#store.put(encodeMesh(mesh)), textures };
    }
}

/** Makes a job of a function `(build, job)`. */
export function sourceJob(describe) {
    return async (job, store) => {
        const build = new Builder(job.source, store);
        await describe(build, job);
        return build.products;
    };
}

function checkedPath(path) {
    if (path.split('/').some((step) => ['', '.', '..'].includes(step))) throw new ContentError(`"${path}" is no key`);
    return path;
}
