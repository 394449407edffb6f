// Expands a template or scene as written into the plain tree of nodes that the engine reads.
import path from 'node:path';
import { ContentError } from '../core/errors.mjs';
import { readFolder, readIfPresent } from '../core/inputs.mjs';
import { substitute } from './expressions.mjs';
import { resolveColors } from './palette.mjs';
import { mergeRect, toRectTransform } from './rect.mjs';
import { deepMerge, isMap } from './values.mjs';
import { readYaml } from './yaml.mjs';

const NODE_FIELDS = ['active', 'layer', 'position', 'rotation', 'scale'];
const PATCH_KEYS = ['name', ...NODE_FIELDS, 'style', 'rect', 'children', 'override', 'slot'];
const RESERVED = [...PATCH_KEYS, 'use', 'params', 'repeat', 'as', 'if'];
const REQUIRED = 'required';
const MAX_DEPTH = 32;

const isComponent = (key) => /^[A-Z]/.test(key);

/** Whether a template has a parameter without a default, so that it exists only to be used by others. */
export function needsParameters(written) {
    return Object.values(written.params ?? {}).includes(REQUIRED);
}

export function expandTemplate(written, file, key, args) {
    const root = new Expansion().template(written, args, { file, trail: [], depth: 0 });
    root.name ??= defaultName(key);
    return finish(root, undefined, []);
}

/** A scene is a list of nodes, or `{companion: true, children}` for one that is only ever loaded beside another. */
export function expandScene(written, file) {
    const { companion = false, ...scene } = Array.isArray(written) ? { children: written } : written;
    if (typeof companion !== 'boolean') {
        throw new ContentError(`"companion" is true or false, not ${JSON.stringify(companion)}`);
    }
    const { children } = new Expansion().template(scene, {}, { file, trail: [], depth: 0 });
    return { ...(companion && { companion }), children: children.map((child) => finish(child, undefined, [])) };
}

/**
 * One template's expansion. A `site` says where a piece was written: `file`, the `trail` of node names down to it, the
 * `scope` of its parameters, and the `depth` of nested templates and styles.
 */
class Expansion {
    #styles;

    template({ params, ...written }, args, site) {
        const scope = at(site, () => bindParameters(params ?? {}, args));
        return this.#node(written, { ...site, scope });
    }

    /** The nodes that one entry of a `children` list stands for: none, one or many. */
    #entry(written, site) {
        if (!isMap(written)) throw new ContentError(`a child is a map, not ${JSON.stringify(written)}`);
        const { repeat, as, if: condition = true, ...node } = written;
        const scopes = repeat === undefined ? [site.scope] : repeatScopes(repeat, as, site.scope);
        return scopes.filter((scope) => holds(condition, scope)).map((scope) => this.#node(node, { ...site, scope }));
    }

    #node({ use, ...written }, parentSite) {
        const site = { ...parentSite, trail: [...parentSite.trail, written.name ?? use ?? '?'] };
        return at(site, () => {
            if (use === undefined) return this.#patch({ file: site.file, fields: {}, children: [] }, written, site);
            const entries = Object.entries(written);
            const isArgument = ([key]) => !isComponent(key) && !RESERVED.includes(key);
            const args = substitute(Object.fromEntries(entries.filter(isArgument)), site.scope);
            const instance = this.#instance(substitute(use, site.scope), args, site);
            return this.#patch(instance, Object.fromEntries(entries.filter((entry) => !isArgument(entry))), site);
        });
    }

    #instance(key, args, site) {
        const file = `assets/templates/${key}.yaml`;
        if (!readIfPresent(file)) throw new ContentError(`there is no template "${key}"`);
        const written = readYaml(file);
        checkArguments(key, written.params ?? {}, args);
        const node = this.template(written, args, { file, trail: [], depth: deeper(site, key) });
        return { ...node, name: node.name ?? defaultName(key), file: site.file };
    }

    /** Lays what is written over a node: styles first, then its own values, overrides and added children. */
    #patch(node, written, site) {
        const { style, override, children, slot, ...own } = written;
        for (const name of [substitute(style, site.scope) ?? []].flat())
            this.#patch(node, this.#style(name), { ...site, depth: deeper(site, name) });
        for (const [key, value] of Object.entries(own)) setOwn(node, key, value, site.scope);
        for (const [target, change] of Object.entries(override ?? {})) this.#override(node, target, change, site);

        if (children != null && !Array.isArray(children)) throw new ContentError('children is a list');
        const added = (children ?? []).flatMap((child) => this.#entry(child, site));
        (node.slot ?? node).children.push(...added);
        if (slot) node.slot = findDescendant(node, slot).node;
        return node;
    }

    #override(root, target, change, site) {
        const { node, parent } = findDescendant(root, substitute(target, site.scope));
        if (change === null) {
            parent.children.splice(parent.children.indexOf(node), 1);
            return;
        }
        const { if: condition = true, ...written } = change;
        const inner = { ...site, trail: [...site.trail, target] };
        if (holds(condition, site.scope)) at(inner, () => this.#patch(node, written, inner));
    }

    #style(name) {
        this.#styles ??= readStyles();
        if (!this.#styles.has(name)) throw new ContentError(`there is no style "${name}" in assets/styles`);
        return this.#styles.get(name);
    }
}

/** Runs `action`, and blames the site for an error that no inner site has taken. */
function at({ file, trail }, action) {
    try {
        return action();
    } catch (error) {
        const names = trail[0] === '?' ? trail.slice(1) : trail;
        if (error instanceof ContentError) error.place ??= names.length > 0 ? `${file}: node ${names.join('/')}` : file;
        throw error;
    }
}

function deeper(site, name) {
    if (site.depth >= MAX_DEPTH) throw new ContentError(`"${name}" contains itself`);
    return site.depth + 1;
}

/** "kit/icon_button" is called "IconButton". */
function defaultName(key) {
    return path.basename(key).replace(/^_*(.)|_([a-z])/g, (_, first, later) => (first ?? later).toUpperCase());
}

function readStyles() {
    const styles = new Map();
    for (const file of readFolder('assets/styles').filter((name) => name.endsWith('.yaml'))) {
        for (const [name, style] of Object.entries(readYaml(file))) {
            if (styles.has(name)) throw new ContentError(`another file already has a style "${name}"`, file);
            styles.set(name, style);
        }
    }
    return styles;
}

function checkArguments(key, params, args) {
    const known = Object.keys(params);
    const unknown = Object.keys(args).find((name) => !known.includes(name));
    if (unknown) throw new ContentError(`${key} has no parameter "${unknown}" (it has: ${known.join(', ') || 'none'})`);
    const missing = known.find((name) => params[name] === REQUIRED && args[name] == null);
    if (missing) throw new ContentError(`${key} needs the parameter "${missing}"`);
}

function bindParameters(params, args) {
    const scope = {};
    for (const [name, fallback] of Object.entries(params)) {
        if (RESERVED.includes(name) || !/^[a-z]\w*$/.test(name))
            throw new ContentError(`"${name}" can't name a parameter: use camelCase, but not ${RESERVED.join(', ')}`);
        scope[name] = args[name] ?? substitute(fallback, scope);
    }
    return scope;
}

function repeatScopes(repeat, name, scope) {
    const value = substitute(repeat, scope) ?? [];
    const items = Number.isInteger(value) ? Array.from({ length: value }, (_, index) => index) : value;
    if (!Array.isArray(items)) throw new ContentError(`repeat is a count or a list, not ${JSON.stringify(value)}`);
    const variables = (item, index) => (name ? { [name]: item, [`${name}Index`]: index } : { item, i: index });
    return items.map((item, index) => ({ ...scope, ...variables(item, index) }));
}

function holds(condition, scope) {
    if (typeof condition === 'string' && !condition.startsWith('$'))
        throw new ContentError(`if takes $name or $(expression), not "${condition}"`);
    return Boolean(substitute(condition, scope));
}

function setOwn(node, key, written, scope) {
    if (!isComponent(key) && !PATCH_KEYS.includes(key)) throw new ContentError(`a node has no key "${key}"`);
    const value = substitute(written, scope);
    if (isComponent(key)) setComponent(node, key, value);
    else if (value === null) return;
    else if (key === 'name') node.name = String(value);
    else if (key === 'rect') node.rect = mergeRect(node.rect, value);
    else node.fields[key] = key === 'scale' && typeof value === 'number' ? [value, value, value] : value;
}

/** `Type:` with nothing after it adds the component as it is, and `Type: false` takes it away. */
function setComponent(node, type, value) {
    if (value === false) delete node.fields[type];
    else if (value === null || isMap(value)) node.fields[type] = deepMerge(node.fields[type], value ?? {});
    else throw new ContentError(`${type} takes a map of fields, not ${JSON.stringify(value)}`);
}

/** Follows "A/B", where each step is the shallowest descendant of that name. */
function findDescendant(root, target) {
    let found = { node: root };
    for (const name of target.split('/')) {
        const queue = found.node.children.map((node) => ({ node, parent: found.node }));
        for (const { node: parent } of queue) queue.push(...parent.children.map((node) => ({ node, parent })));
        found = queue.find(({ node }) => node.name === name);
        if (!found) throw new ContentError(`there is no descendant "${target}"`);
    }
    return found;
}

function finish(node, parentFile, parentTrail) {
    const trail = [...parentTrail, node.name ?? '?'];
    const result = { name: node.name, file: node.file === parentFile ? undefined : node.file };
    at({ file: node.file, trail }, () => {
        const placed = node.rect ? { RectTransform: toRectTransform(node.rect) } : {};
        Object.assign(result, deepMerge(placed, resolveColors(node.fields)));
    });
    if (node.children.length > 0) result.children = node.children.map((child) => finish(child, node.file, trail));
    return result;
}
