// The parts of a scene that are not its landmark. Each is drawn as `(chance, sky)`, so no two postcards are the same.
import { mix } from '#palette';
import { all, arch, at, box, cone, disc, dome, eaves, faded, line, oval, path, peak, puff, row } from './shapes.mjs';
import { shade, slab, spire, taper, tint, windows } from './shapes.mjs';

const HALF_WIDTH = 300;
const DEPTH = 130;

export const SKIES = {
    day: { top: '#3FA9F5', low: '#C9EEFF', sun: '#FFE070', cloud: '#FFFFFF', water: '#2AA5DE', glass: '#EAF7FF' },
    dawn: { top: '#7FA6F2', low: '#FFD9DF', sun: '#FFF6D8', cloud: '#FFF3F6', water: '#4FA3E0', glass: '#FFF4DA' },
    sunset: { top: '#F4738F', low: '#FFDC85', sun: '#FFF8DC', cloud: '#FFE3CF', water: '#5B86D6', glass: '#FFF1B8' },
    night: { top: '#27307A', low: '#9A78DD', sun: '#FFF4DA', cloud: '#8C86DA', water: '#3654B0', glass: '#FFE070' },
};

export function heavens(chance, sky) {
    const sun = [chance.range(-235, -150), chance.range(185, 225)];
    const star = () => disc(chance.range(-290, 290), chance.range(110, 265), chance.range(0.8, 2), sky.sun);
    const cloud = (x) => puff(x + chance.range(-45, 45), chance.range(140, 230), chance.range(0.6, 1.05), sky.cloud);
    return all(
        sky === SKIES.night && row(36, 0, 0, star),
        faded(0.25, disc(...sun, 37, sky.sun)),
        disc(...sun, 25, sky.sun),
        faded(0.85, row(3, -190, 140, cloud)),
    );
}

const hazy = (color, sky, amount) => mix(color, sky.low, amount);

function rolling(chance, height, color) {
    const crest = (x) => `Q${x - 75} ${height * chance.range(0.9, 1.6)} ${x} ${height * chance.range(0.45, 0.7)}`;
    const shift = chance.range(0, 140);
    return path(`M-450 0V${height / 2}${row(5, shift - 300, shift + 300, crest)}V0Z`, color);
}

function range(chance, sky, color, snow) {
    const ridge = (count, low, high, paint, cap) =>
        row(count, -270, 270, (x) =>
            peak(x + chance.range(-35, 35), chance.range(230, 300), chance.range(low, high), paint, cap),
        );
    return all(ridge(4, 135, 190, hazy(color, sky, 0.35), snow), ridge(5, 70, 115, hazy(color, sky, 0.12)));
}

function volcano(chance, sky, color, snow) {
    return all(cone(chance.pick([-120, 110]), 520, 175, hazy(color, sky, 0.25), snow), BACKDROPS.plain(chance, sky));
}

export const BACKDROPS = {
    plain: (chance, sky) => rolling(chance, 26, hazy('#4FB183', sky, 0.45)),
    hills: (chance, sky) =>
        all(rolling(chance, 110, hazy('#3F9F8A', sky, 0.5)), rolling(chance, 68, hazy('#43AE68', sky, 0.25))),
    dunes: (chance, sky) => all(rolling(chance, 80, hazy('#F0A95A', sky, 0.35)), rolling(chance, 45, '#F3BD6B')),
    mountains: (chance, sky) => range(chance, sky, '#3F9C8C'),
    snow: (chance, sky) => range(chance, sky, '#6479C4', '#FFFFFF'),
    volcano: (chance, sky) => volcano(chance, sky, '#3F9C8C'),
    'snowy-volcano': (chance, sky) => volcano(chance, sky, '#6B73C4', '#F4F1FF'),
    sea: (chance, sky) =>
        all(
            slab(0, 0, 2 * HALF_WIDTH, 62, hazy(sky.water, sky, 0.3)),
            ripples(chance, 8, 54),
            at(chance.pick([-235, 235]), 58, 0.55, sailingBoat()),
        ),
};

function ripples(chance, from, to) {
    const ripple = (y) => line(`M${chance.range(-300, 270)} ${y}h${chance.range(14, 44)}`, '#FFFFFF', 2.5);
    return faded(0.35, row(16, from, to, ripple));
}

function sailingBoat() {
    return all(
        path('M-20 7H20L13 0H-14Z', '#F4513F'),
        path('M1 10V46L20 10Z', '#FFFFFF'),
        path('M-2 10V38L-16 10Z', '#FFE070'),
    );
}

function land(color) {
    return (chance) => {
        const tuft = (y) => oval(chance.range(-290, 290), y, chance.range(8, 22), 2.2, tint(color));
        const bank = `M-300 -${DEPTH}V-42Q-150 ${chance.range(-45, -5)} 0 -36T300 -30V-${DEPTH}Z`;
        return all(
            slab(0, -DEPTH, 2 * HALF_WIDTH, DEPTH + 1, color),
            path(bank, mix(color, shade(color), 0.55)),
            faded(0.6, row(14, -8, -100, tuft)),
        );
    };
}

export const GROUNDS = {
    water: (chance, sky) =>
        all(
            slab(0, -DEPTH, 2 * HALF_WIDTH, DEPTH + 1, sky.water),
            faded(0.3, slab(0, -9, 2 * HALF_WIDTH, 10, '#FFFFFF')),
            ripples(chance, -16, -100),
            at(chance.pick([-1, 1]) * chance.range(105, 150), -25, 0.8, sailingBoat()),
        ),
    lawn: land('#62C45A'),
    savanna: land('#D9B64A'),
    sand: land('#F5CD82'),
    clay: land('#DD8250'),
    square: land('#E3B7A0'),
    snowfield: land('#DCE8FB'),
};

const TRUNK = '#8A5A3C';

function leafy(color) {
    return all(
        slab(0, 0, 6, 26, TRUNK),
        disc(9, 34, 16, shade(color)),
        disc(-9, 34, 15, color),
        disc(0, 48, 17, color),
        disc(-6, 52, 7, tint(color)),
    );
}

function palm() {
    const frond = (degrees, index) =>
        `<g transform="rotate(${degrees}) scale(1 ${degrees > 90 ? -1 : 1})">${path('M0 0Q18 15 36 -5Q18 2 0 0Z', index % 2 ? '#1F8C3C' : '#37BF55')}</g>`;
    return all(line('M0 0Q-1 34 8 62', TRUNK, 5), at(8, 62, 1, row(8, -25, 205, frond)));
}

export const TREES = {
    oaks: () => leafy('#3DB257'),
    blossoms: () => leafy('#FF9CC6'),
    maples: () => leafy('#F4673F'),
    palms: palm,
    pines: () =>
        all(
            slab(0, 0, 6, 14, TRUNK),
            row(3, 10, 42, (y, tier) => spire(0, y, 40 - tier * 8, 32, '#1F9468')),
        ),
    cypresses: () =>
        all(
            slab(0, 0, 4, 10, TRUNK),
            path('M0 6Q-22 16 0 78Q22 16 0 6Z', '#2C8F58'),
            path('M0 6V78Q22 16 0 6Z', '#1F7549'),
        ),
    acacias: () =>
        all(
            line('M0 0V20L-15 42M0 20L16 44M0 20V44', TRUNK, 4),
            oval(0, 46, 36, 7, '#4C8F3A'),
            oval(-4, 52, 24, 6, '#6BAD45'),
        ),
    baobabs: () =>
        all(
            taper(0, 0, 19, 12, 52, '#B67B55'),
            line('M0 50L-19 65M0 50L19 66M0 50V69', '#B67B55', 4),
            row(3, -19, 19, (x) => oval(x, 71 - Math.abs(x) / 5, 14, 5, '#4C9A45')),
        ),
};

/** Trees at both sides, the nearer ones larger. */
export function grove(chance, tree) {
    const spots = [
        [205, -2, 0.8],
        [240, -8, 1],
        [274, -20, 1.4],
    ];
    const side = (sign) =>
        spots.map(([x, y, size]) => at(sign * (x + chance.range(-9, 9)), y, size * chance.range(0.9, 1.1), tree()));
    return all(side(-1), side(1));
}

/** Land under the trees where the ground is water. */
export function shores() {
    return [-1, 1].map((side) =>
        all(oval(side * 285, -10, 105, 24, '#F5D99A'), oval(side * 288, -7, 98, 20, '#62C45A')),
    );
}

const BRIGHT = ['#F4715F', '#FFC94F', '#5FB4F0', '#FFF0D2', '#5FCDB4', '#FF9FBF', '#FFA45C'];
const WARM = ['#FFF4DA', '#FFD98E', '#FFC2A0', '#FFFFFF', '#F9AE8B'];
const EARTHEN = ['#F6DDB0', '#EEC48C', '#FFF0D6', '#E5AE7C'];
const GLASS = ['#5C9FE0', '#7FC4EA', '#6C7FD0', '#4FB5C4', '#DDE8F7'];
const DOOR = '#5A4A6E';

// Each style draws one house, as `(chance, width, glass)`.
export const TOWNS = {
    gables(chance, width, glass) {
        const height = chance.range(46, 72);
        const wall = chance.pick(BRIGHT);
        const stepped = row(3, 0, 16, (y, step) => slab(0, height + y - 1, width - 9 - step * 11, 9, wall));
        const top = chance.chance(0.4) ? stepped : spire(0, height, width + 4, 26, chance.pick(['#C2493B', '#4B5A96']));
        return all(
            box(0, 0, width, height, wall),
            top,
            windows(-2, 18, width - 8, height - 14, glass),
            arch(-2, 0, 9, 14, DOOR),
        );
    },
    villas(chance, width) {
        const height = chance.range(34, 64);
        const roof = taper(0, height, width + 8, width - 16, 11, '#E0673F');
        return all(
            box(0, 0, width, height, chance.pick(WARM)),
            roof,
            windows(-2, 19, width - 8, height - 16, '#4F8FB8', 12),
            arch(-2, 0, 10, 15, DOOR),
        );
    },
    terraces(chance, width) {
        const height = chance.range(30, 60);
        const wall = chance.pick(EARTHEN);
        const battlements = row(4, 4 - width / 2, width / 2 - 4, (x) => slab(x, height - 1, 6, 6, wall));
        const top = chance.chance(0.3)
            ? dome(0, height, width * 0.36, chance.pick(['#2FB8B0', '#FFF4DA']))
            : battlements;
        const openings = row(3, -12, 8, (x) => arch(x, height - 16, 5, 10, '#9A6B55'));
        return all(top, box(0, 0, width, height, wall), openings, arch(-2, 0, 10, 13, '#2F8FB8'));
    },
    temples(chance, width) {
        const roof = chance.pick(['#D9503C', '#2F8F8A', '#E58A35']);
        const floors = chance.int(1, 3);
        const floor = (y, level) =>
            all(
                box(0, y, width - 6 - level * 7, 18, '#FFF0D2'),
                slab(-1, y + 3, 9, 10, '#A8443A'),
                eaves(0, y + 16, width + 8 - level * 7, 12, roof),
            );
        return row(floors, 0, (floors - 1) * 24, floor);
    },
    bungalows(chance, width, glass) {
        const height = chance.pick([26, 28, 44, 46]);
        const roof = taper(0, height, width + 10, width - 22, 15, chance.pick(['#D9503C', '#2F8F8A', '#B9844F']));
        return all(
            box(0, 0, width, height, chance.pick(BRIGHT)),
            roof,
            windows(-2, height - 15, width - 6, 16, glass, 12),
            height > 30 && row(3, -13, 9, (x) => arch(x, 0, 8, 18, DOOR)),
        );
    },
    towers(chance, width, glass) {
        const height = chance.range(55, 125);
        const wall = chance.pick(GLASS);
        const crown = chance.pick([
            line(`M0 ${height}v18`, wall),
            box(0, height - 1, width * 0.5, 11, wall),
            path(`M${4 - width / 2} ${height - 1}h${width - 8}v16Z`, wall),
        ]);
        return all(
            crown,
            box(0, 0, width - 6, height, wall),
            faded(0.8, windows(-3, 7, width - 14, height - 6, glass, 8)),
        );
    },
};

/** A hazy row of houses behind a clear one, which leaves the middle to the landmark if there is one. */
export function town(chance, sky, house, hasLandmark) {
    const building = (x, y, scale) =>
        at(x + chance.range(-3, 3), y, scale, house(chance, chance.range(40, 46), sky.glass));
    const skyline = (x) => slab(x, 0, chance.range(26, 40), chance.range(34, 74), hazy('#7C8CCB', sky, 0.55), 2);
    const front = (x) => (hasLandmark && Math.abs(x) < 60 ? '' : building(x, 0, hasLandmark ? 0.95 : 1.15));
    return all(row(12, -190, 190, skyline), hasLandmark ? row(12, -235, 235, front) : row(10, -222, 222, front));
}
