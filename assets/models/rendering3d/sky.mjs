// A band of sky with clouds all round, large enough to hide any screen. The banks are parts of their own, to billow.
import { group, panel, random, times } from '#kit';
import { puff } from './_clouds.mjs';

const HALF_WIDTH = 4.5;
const HALF_HEIGHT = 5.4;
const chance = random(11);

/** A row of puffs along X, each a little before or behind its neighbours. */
function row(count, halfLength, y, z, radius, top) {
    return times(count, (i) => {
        const x = -halfLength + (2 * halfLength * i) / (count - 1);
        return puff(radius * chance.range(0.82, 1.18), x, y + chance.range(-0.2, 0.2), z + (i % 2) * 0.25, top);
    });
}

const bank = (side, rows) => rows.map(([y, z, radius, top]) => row(Math.round(6 / radius), 4.2, side * y, z, radius, top));

export default [
    panel(2 * HALF_WIDTH, 2 * HALF_HEIGHT).gradient('#A9E2FF', '#2F92F0').material({ unlit: true }).move(0, 0, 4),
    group(times(10, (i) => [-1, 1].map((side) => {
        const y = -HALF_HEIGHT + (2 * HALF_HEIGHT * i) / 9;
        return [
            puff(chance.range(0.95, 1.2), side * HALF_WIDTH, y, 0.4 + (i % 2) * 0.3),
            puff(chance.range(0.55, 0.8), side * (HALF_WIDTH + 0.85), y + 0.6, 1.1),
        ];
    }))),
    group(bank(-1, [[2.75, 3.2, 0.7, '#E4F2FF']]), bank(1, [[3.45, 3.2, 0.75, '#E4F2FF']])).part('FarBanks'),
    group(bank(-1, [[3.3, 2.2, 0.85], [4.3, 1.4, 1.1]]), bank(1, [[4.4, 2, 1.1]])).part('NearBanks'),
];
