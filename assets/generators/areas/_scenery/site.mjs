import { group, polar, random } from '#kit';
import { closeUp, contains, distance, lengthOf, stationAt, stations } from './paths.mjs';

/** How far the walkway and the plots stand above the ground. Their tops end up at y = 0. */
export const KERB_HEIGHT = 0.03;
export const WALKWAY_WIDTH = 0.66;
/** The ground reaches this far; things stand only where the camera can get to see them. */
export const EDGE = { west: -13, east: 13, south: -13, north: 19 };
export const isInView = ([x, z]) => z > -9.4 && z < 14 && Math.abs(x) < 7.3 + z * 0.1;
/** Near enough to the loop to deserve fine detail. */
export const isNear = ([x, z]) => Math.hypot(x / 4.9, (z + 0.3) / 8) < 1;

const CELL = 0.05;
// The length of ground that a thing hides behind it, for each unit of its height.
const HIDDEN_PER_HEIGHT = 0.85;
const RETRY_STEP = 0.08;

/**
 * A city being laid out, with its ground at y = 0. It knows which ground is taken and which must stay in sight, so
 * that scripts can say "houses along this street" and "trees wherever there is room".
 *
 * Whatever takes a `make` calls it as `make(chance, isNear)` for a shape that stands on the origin.
 */
export class Site {
    #shapes = [];
    #taken = new Set();
    #inSight = new Set();

    /** The ground's height at [x, z]; a city with hills replaces it. */
    heightAt = () => 0;

    constructor(area) {
        this.chance = random(area.slug);
        const loop = closeUp(area.loop);
        this.reserve(loop, WALKWAY_WIDTH);
        for (const { at } of stations(loop, CELL * 2)) markDisc(this.#inSight, at, WALKWAY_WIDTH / 2 - 0.1);
        for (const { plot } of area.landmarks) {
            markDisc(this.#taken, plot.at, plot.radius);
            markDisc(this.#inSight, plot.at, plot.radius * 0.7);
        }
    }

    add(...shapes) {
        this.#shapes.push(...shapes);
    }

    reserve(path, width) {
        for (const { at } of stations(path, CELL * 2)) markDisc(this.#taken, at, width / 2);
    }

    reserveInside(outline) {
        const [xs, zs] = [0, 1].map((axis) => outline.map((point) => point[axis]));
        for (let x = Math.min(...xs); x < Math.max(...xs); x += CELL)
            for (let z = Math.min(...zs); z < Math.max(...zs); z += CELL)
                if (contains(outline, [x, z])) this.#taken.add(cellOf(x, z));
    }

    /** Places a shape whatever is there already. */
    put(shape, at, turn = 0) {
        this.#place(shape, at, turn, footprint(shape.bounds, at, turn, 1));
    }

    /** Places a shape if `share` of its width and depth is free and it hides nothing that matters. */
    tryPut(shape, at, turn = 0, share = 0.9) {
        if (!isInView(at) || this.#taken.has(cellOf(...at))) return false;
        const { bounds } = shape;
        const ground = footprint(bounds, at, turn, share);
        if (ground.some((point) => this.#taken.has(cellOf(...point)))) return false;
        if (this.#hidesSomething(ground, bounds.max[1] + this.heightAt(at))) return false;
        this.#place(shape, at, turn, ground);
        return true;
    }

    /** Shapes side by side along a path, `gap` apart, each with its front on the more southerly side. */
    line(path, make, { gap = 0, share = 0.85 } = {}) {
        for (let way = 0, length = lengthOf(path); way < length; way += RETRY_STEP) {
            const start = stationAt(path, way).at;
            if (!isInView(start) || this.#taken.has(cellOf(...start))) continue;
            const shape = make(this.chance, isNear(start));
            const [width] = shape.bounds.size;
            const { at, heading } = stationAt(path, way + width / 2);
            const turn = heading > 0 ? heading - 90 : heading + 90;
            if (this.tryPut(shape, at, turn, share)) way += width + gap - RETRY_STEP;
        }
    }

    /** Tries a shape about every `spacing`, at the spots for which `where` holds, turned by up to `turn` each way. */
    scatter(spacing, make, { where = () => true, share = 0.7, turn = 180 } = {}) {
        const { chance } = this;
        for (let z = EDGE.south; z < EDGE.north; z += spacing) {
            for (let x = EDGE.west; x < EDGE.east; x += spacing) {
                const at = [x + chance.range(0, spacing), z + chance.range(0, spacing)];
                if (!isInView(at) || this.#taken.has(cellOf(...at)) || !where(at)) continue;
                this.tryPut(make(chance, isNear(at)), at, chance.range(-turn, turn), share);
            }
        }
    }

    /** The whole city, less the undersides and the north-facing panels, which the camera never sees. */
    finish() {
        const isSeen = (_, [, up, north], isFlat) => up > -0.85 && !(isFlat && north > 0.5 && up < 0.1);
        return group(this.#shapes).filter(isSeen).up(-KERB_HEIGHT);
    }

    #place(shape, at, turn, ground) {
        for (const point of ground) this.#taken.add(cellOf(...point));
        this.add(shape.turnY(turn).move(at[0], this.heightAt(at), at[1]));
    }

    #hidesSomething(ground, height) {
        for (let behind = 0; behind < height * HIDDEN_PER_HEIGHT; behind += CELL * 2)
            if (ground.some(([x, z]) => this.#inSight.has(cellOf(x, z + behind)))) return true;
        return false;
    }
}

function cellOf(x, z) {
    return Math.round(x / CELL) * 4096 + Math.round(z / CELL);
}

function markDisc(cells, [x, z], radius) {
    for (let dx = -radius; dx <= radius; dx += CELL / 1.5)
        for (let dz = -radius; dz <= radius; dz += CELL / 1.5)
            if (distance([dx, dz], [0, 0]) <= radius) cells.add(cellOf(x + dx, z + dz));
}

/** Points all over the ground that a shape with these bounds covers. */
function footprint({ size, center }, [x, z], turn, share) {
    const [cos, sin] = polar(1, turn);
    const [halfWidth, halfDepth] = [(size[0] * share) / 2, (size[2] * share) / 2];
    const points = [];
    for (let across = center[0] - halfWidth; across <= center[0] + halfWidth; across += CELL / 1.5)
        for (let deep = center[2] - halfDepth; deep <= center[2] + halfDepth; deep += CELL / 1.5)
            points.push([x + across * cos + deep * sin, z - across * sin + deep * cos]);
    return points;
}
