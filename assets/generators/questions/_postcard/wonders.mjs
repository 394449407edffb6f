// Landmarks that nature made, each at most 240 high.
import {
    all,
    at,
    both,
    box,
    cone,
    disc,
    faded,
    line,
    oval,
    path,
    peak,
    puff,
    row,
    shade,
    slab,
    spire,
    taper,
    tint,
} from './shapes.mjs';
import { TREES } from './scenery.mjs';

const SNOW = '#FFFFFF';
const ROCK = '#6F7DB8';
const JUNGLE = '#3DA566';
const RED_ROCK = '#D9663F';
const FALLS = '#DDF4FF';

function giraffe(x, scale) {
    const coat = '#F5B13D';
    const spots = [
        [-16, 70],
        [-2, 76],
        [10, 66],
        [20, 82],
        [27, 104],
        [33, 124],
        [-6, 62],
    ];
    return at(
        x,
        -6,
        scale,
        line('M-22 62L-26 0M-13 60L-11 0M12 60L10 0M20 64L26 0', shade(coat), 5),
        line('M-27 72Q-36 60 -34 44M36 150v11M42 150v10', '#8A5A3C', 2.5),
        path('M-29 66Q-26 80 8 86L33 148L44 144L26 66Q18 52 -20 54Z', coat),
        line('M38 147L55 140', coat, 11),
        spots.map(([left, top]) => disc(left, top, 3.6, '#B5652B')),
        disc(43, 148, 1.6, '#22305C'),
    );
}

function mist(from, to) {
    return row(Math.round((to - from) / 26), from, to, (x, index) => disc(x, 4, 13 + ((index * 5) % 9), SNOW));
}

function butte(x, width, height) {
    const foot = path(
        `M${x - width * 1.1} 0L${x - width / 2} ${height * 0.42}h${width}L${x + width * 1.1} 0Z`,
        shade(RED_ROCK),
    );
    const seams = row(3, x - width * 0.3, x + width * 0.15, (left) =>
        line(`M${left} ${height * 0.5}V${height * 0.9}`, shade(RED_ROCK)),
    );
    return all(
        taper(x, height * 0.4, width, width * 0.86, height * 0.6, RED_ROCK),
        seams,
        slab(x + width * 0.62, height * 0.3, 9, height * 0.55, RED_ROCK, 4),
        foot,
    );
}

function karst(x, scale, color) {
    return at(
        x,
        -3,
        scale,
        path('M-30 0Q-44 50 -30 96Q-10 140 18 116Q44 80 32 0Z', '#8F9FB0'),
        path('M14 0Q26 60 18 116Q44 80 32 0Z', '#73849C'),
        path('M-37 58Q-36 130 2 126Q34 116 37 60Q24 84 12 70Q0 92 -12 72Q-24 84 -37 58Z', color),
    );
}

export const WONDERS = {
    matterhorn: () =>
        all(
            path('M-190 0L-70 90L-34 160L-12 226L14 238L22 196L60 110L190 0Z', '#8E9AD0'),
            path('M14 238L22 196L60 110L190 0H30L-4 90L8 160Z', ROCK),
            path('M-12 226L14 238L8 160L-4 186L-16 140L-30 150L-52 96L-70 90L-34 160Z', SNOW),
            path('M14 238L22 196L44 146L24 160L12 130L8 160Z', '#D5DDF5'),
            path('M-130 45L-70 90L-40 70L-4 90L14 42L-30 52L-66 34Z', SNOW),
        ),
    everest: () =>
        all(
            peak(-130, 300, 170, ROCK, SNOW),
            peak(135, 300, 160, ROCK, SNOW),
            peak(0, 360, 235, '#7F8DC9', SNOW),
            puff(-95, 70, 1, SNOW),
            puff(120, 45, 0.8, SNOW),
        ),
    'snowy-cone': () => all(cone(0, 640, 205, '#6476CC', SNOW), puff(125, 70, 1.1, SNOW)),
    'smoking-cone': () =>
        all(
            faded(
                0.9,
                row(5, 0, 1, (along) => disc(along * along * 110, 172 + along * 62, 12 + along * 18, '#F1ECF5')),
            ),
            cone(0, 620, 165, '#7A6A94'),
            path('M-31 165H31L24 150L18 112L8 146L-4 96L-12 148L-24 130Z', '#FF7A3C'),
        ),
    kilimanjaro: () =>
        all(
            path('M-300 0Q-150 70 -72 168Q0 184 66 166Q120 100 170 108Q230 40 300 0Z', '#7480C4'),
            path('M-72 168Q0 184 66 166L92 138L58 146L44 124L18 144L-4 120L-26 144L-56 124L-62 144L-98 138Z', SNOW),
            puff(-110, 62, 1.3, SNOW),
            giraffe(110, 0.6),
        ),
    'table-mountain': () =>
        all(
            peak(-205, 220, 140, '#6F9C9A'),
            peak(225, 170, 115, '#6F9C9A'),
            path('M-230 0L-146 104L-134 156H130L144 106L230 0Z', '#9A93B0'),
            row(9, -112, 112, (x) => line(`M${x} 146l${x / 16} -38`, '#7A7496', 3)),
            path('M-250 0L-150 98Q-90 70 -40 94Q30 66 80 92L146 102L250 0Z', '#4FA566'),
            puff(-70, 150, 1.2, SNOW),
            puff(10, 152, 0.9, SNOW),
            row(19, -190, 190, (x, index) =>
                box(x, 0, 17, 14 + ((index * 7) % 4) * 7, index % 3 ? '#FFF4DA' : '#FFC2A0'),
            ),
        ),
    uluru: () =>
        all(
            path('M-205 0Q-190 96 -130 112Q0 132 120 114Q186 100 210 0Z', RED_ROCK),
            path('M120 114Q186 100 210 0H140Q146 70 120 114Z', shade(RED_ROCK)),
            row(8, -140, 96, (x, index) =>
                line(`M${x} 106q-12 -30 -14 ${-52 - ((index * 5) % 4) * 12}`, shade(RED_ROCK), 4),
            ),
        ),
    buttes: () => all(butte(-175, 76, 135), butte(175, 64, 110), butte(-5, 96, 175)),
    canyon: () => {
        const strata = ['#A8483C', '#D9663F', '#F09A5C', '#C2553C', '#F5B878', '#D9663F'];
        const wall = (side, inset, scale) =>
            at(
                0,
                0,
                `${side} ${scale}`,
                strata.map((color, level) => path(`M${inset + level * 30} ${level * 28}l16 29H300v-29Z`, color)),
            );
        return all(
            faded(0.55, wall(1, -70, 0.75), wall(-1, -40, 0.65)),
            wall(1, 40, 1),
            wall(-1, 26, 1.05),
            path('M-4 30Q-30 12 -26 0H40Q-4 12 4 30Z', '#3FB8D9'),
        );
    },
    'red-dunes': () =>
        all(
            path('M-300 0V70Q-180 110 -60 190Q100 110 300 80V0Z', '#F58A45'),
            path('M-60 190Q100 110 300 80V0H90Q-110 70 -20 120Q-10 150 -60 190Z', '#B9502F'),
            [
                [-170, 1],
                [150, 1.3],
            ].map(([x, size]) =>
                at(
                    x,
                    -12,
                    size,
                    line('M0 0L2 30L-16 52L-18 70M2 30L18 48L34 54M18 48L14 72M-16 52L-32 58', '#3E2F3A', 4),
                ),
            ),
        ),
    fjord: () => {
        const cliff = (side, color) =>
            at(
                0,
                0,
                `${side} 1`,
                path('M40 0L92 70L120 84L170 168L230 190L300 236V0Z', color),
                path('M40 0L92 70L120 84L170 168L160 80L190 0Z', shade(color)),
            );
        return all(
            cliff(1, '#3F9470'),
            cliff(-1, '#4FAA72'),
            line('M-196 170Q-186 90 -192 2M-184 150Q-174 80 -178 2', FALLS, 4),
        );
    },
    'wide-falls': () => {
        const rainbow = ['#F4513F', '#FFC533', '#37BF55', '#2F92F0'].map((color, band) =>
            line(`M${-130 + band * 6} 20A${140 - band * 6} ${170 - band * 6} 0 0 0 ${150 - band * 6} 20`, color, 6),
        );
        const curtain = (x) => [
            slab(x, 0, 118, 116, '#8FD8F5', 10),
            row(6, x - 48, x + 48, (left, index) => line(`M${left} ${108 - (index % 3) * 12}V10`, FALLS, 7)),
        ];
        return all(
            row(17, -300, 300, (x, index) => disc(x, 112, 22 + (index % 3) * 5, index % 2 ? JUNGLE : shade(JUNGLE))),
            slab(0, 0, 600, 112, '#8A6F66'),
            row(3, -132, 132, curtain),
            faded(0.55, rainbow),
            mist(-195, 195),
        );
    },
    'tall-fall': () =>
        all(
            path('M-230 0L-160 90L-146 222L40 232L128 218L146 96L230 0Z', '#B9826A'),
            path('M70 228L128 218L146 96L230 0H96Z', '#966455'),
            line('M-146 222L40 232L126 219', JUNGLE, 12),
            line('M-140 180H-40M10 160H120M-144 130H-50', '#966455', 3),
            path('M-250 0Q-150 130 -50 50H30Q150 130 250 0Z', JUNGLE),
            taper(-12, 0, 46, 14, 230, FALLS),
            mist(-58, 38),
            puff(-140, 130, 0.9, SNOW),
        ),
    'granite-towers': () =>
        all(
            [
                [-62, 190],
                [62, 196],
                [0, 228],
            ].map(([x, height]) => [
                taper(x, 40, 74, 24, height - 56, '#E0A88C'),
                spire(x, height - 16.5, 24, 18, '#E0A88C'),
            ]),
            path('M-240 0L-120 92L-60 66L0 84L64 64L124 90L240 0Z', '#707CAD'),
            path('M-120 92L-60 66L0 84L64 64L124 90L100 52L50 44L0 60L-56 42L-104 56Z', SNOW),
        ),
    'karst-islands': () => {
        const sail = (x, height) => path(`M${x} 16V${height}Q${x + 34} ${height - 8} ${x + 28} 18Z`, '#E8552F');
        return all(
            faded(
                0.5,
                row(4, -170, 190, (x) => karst(x, 0.85, JUNGLE)),
            ),
            karst(-235, 1.25, JUNGLE),
            karst(-105, 1.55, JUNGLE),
            karst(225, 1.05, JUNGLE),
            at(55, -8, 1.2, sail(-34, 62), sail(0, 84), path('M-48 18Q0 8 52 20L36 0H-36Z', '#7C4A32')),
        );
    },
    'machu-picchu': () =>
        all(
            path('M-70 0Q10 90 40 190Q62 232 88 190Q130 80 220 0Z', '#2F8F66'),
            path('M64 211Q78 208 88 190Q130 80 220 0H100Z', '#237556'),
            path('M-220 0Q-120 80 -80 132Q-50 140 0 40Z', JUNGLE),
            puff(150, 105, 1, SNOW),
            row(4, 0, 48, (y, step) => [
                slab(-20, y, 420 - step * 62, 12, '#A9A39A'),
                slab(-20, y + 11, 424 - step * 62, 6, '#7FD060', 3),
            ]),
            row(5, -106, 66, (x) => [
                box(x, 64, 30, 16, '#CFC8BA'),
                spire(x, 80, 30, 15, '#CFC8BA'),
                slab(x - 2, 64, 7, 11, '#6B5568'),
            ]),
        ),
    redeemer: () =>
        all(
            path('M110 0Q140 124 178 112Q208 96 222 0Z', '#6F9C9A'),
            path('M-190 0Q-70 40 -26 104H24Q60 40 150 0Z', JUNGLE),
            path('M8 104H24Q60 40 150 0H50Z', shade(JUNGLE)),
            box(0, 102, 30, 14, '#B9B0CC'),
            both(1, (side) => path(`M0 208H${side * 62}v-6L${side * 48} 194L0 182Z`, '#FFF8EC')),
            taper(0, 116, 26, 22, 94, '#FFF8EC'),
            oval(0, 218, 7.5, 10, '#FFF8EC'),
        ),
    giraffes: () => all(giraffe(-50, 1.2), giraffe(75, '-0.8 0.8')),
    'baobab-avenue': () =>
        all(
            [
                [-40, 1.1],
                [50, 1.3],
                [-125, 2.5],
                [135, 2.1],
            ].map(([x, size]) => at(x, -4, size, TREES.baobabs())),
        ),
    aurora: () =>
        faded(
            0.45,
            line('M-290 200Q-170 260 -60 215T190 235', '#6FFFC0', 26),
            line('M-240 178Q-130 225 -20 190T270 200', tint('#6FFFC0'), 10),
        ),
};
