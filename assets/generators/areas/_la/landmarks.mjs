// Each landmark gives its parts by name, in the order in which they rise.
import { beam, box, cone, cylinder, dome, extrude, group, ico, lathe, mix, panel, polar } from '#kit';
import { polygon, pyramid, stack, star, times, torus, tube } from '#kit';
import { archPanel, block, finial, LIFT } from '../_scenery/building_parts.mjs';
import { onFaces, onWalls, roundPanel, spread, stairs } from '../_scenery/building_parts.mjs';
import { upright } from '../_scenery/building_parts.mjs';
import { flat } from '../_scenery/ground.mjs';
import { smoothPath } from '../_scenery/paths.mjs';
import { bush, palm, poplar } from '../_scenery/plants.mjs';
import { person, post, stripedCone } from '../_scenery/props.mjs';

const WHITE = '#FFFFFF';
const GOLD = '#FFC533';
const RED = '#E8402F';
const GLASS = '#2F7FD0';

// Block letters on a grid of 4 by 7: an outline, and a hole if there is one.
const LETTERS = {
    H: [
        [
            [0, 0], [1.2, 0], [1.2, 2.9], [2.8, 2.9], [2.8, 0], [4, 0], [4, 7], [2.8, 7], [2.8, 4.1], [1.2, 4.1],
            [1.2, 7], [0, 7],
        ],
    ],
    O: [
        [[1, 0], [3, 0], [4, 1], [4, 6], [3, 7], [1, 7], [0, 6], [0, 1]],
        [[1.25, 1.25], [2.75, 1.25], [2.75, 5.75], [1.25, 5.75]],
    ],
    L: [[[0.3, 0], [3.9, 0], [3.9, 1.25], [1.55, 1.25], [1.55, 7], [0.3, 7]]],
    Y: [[[1.4, 0], [2.6, 0], [2.6, 3], [4.1, 7], [2.8, 7], [2, 4.5], [1.2, 7], [-0.1, 7], [1.4, 3]]],
    W: [
        [
            [0.5, 0], [1.6, 0], [2, 3], [2.4, 0], [3.5, 0], [4.4, 7], [3.3, 7], [2.9, 3.2], [2.45, 6], [1.55, 6],
            [1.1, 3.2], [0.7, 7], [-0.4, 7],
        ],
    ],
    D: [
        [[0, 0], [3, 0], [4, 1], [4, 6], [3, 7], [0, 7]],
        [[1.25, 1.25], [2.75, 1.25], [2.75, 5.75], [1.25, 5.75]],
    ],
};

function hollywoodSign(chance) {
    const letter = (name, index) => {
        const [outline, ...holes] = LETTERS[name];
        const face = extrude(outline, 0.7, WHITE, { holes }).move(-2, 0, 0).scale(0.04, 0.052, 0.04).turnX(22);
        const legs = post(0.008, 0.42, '#8A7A66').move(0.05, -0.4, 0.02).mirror('x');
        return group(face, legs).move((index - 4) * 0.198, 0.43 + 0.018 * Math.sin(index * 1.3), -0.42);
    };
    const letters = [...'HOLLYWOOD'].map(letter);
    const slope = lathe([[0.97, 0], [0.93, 0.24], [0.8, 0.42], [0.55, 0.7], [0.28, 0.88], [0, 0.93]], WHITE, {
        sides: 14,
    })
        .warp(([x, y, z]) => [x, y, z * (1 - y * 0.7) + y * 0.42])
        .jitter(0.04);
    const tint = ([, y], [east]) =>
        mix(mix('#86CB52', '#C9904E', Math.min(1, y * 1.7)), '#6BAE4A', 0.25 + 0.25 * Math.sin(east * 23));
    const scrub = (index) => {
        const [x, z] = polar(0.88, 195 + index * 15);
        return bush(chance, ['#3F9E4C', '#62B347']).scale(1.2).move(x, chance.range(0.02, 0.08), z);
    };
    const mast = times(5, (index) =>
        box(0.06 - index * 0.01, 0.1, 0.06 - index * 0.01, index % 2 ? WHITE : RED).up(index * 0.1),
    );
    return {
        Hill: slope.paint(tint),
        Scrub: [times(11, scrub), [-0.55, -0.38].map((x) => poplar(chance, '#3C9A55').scale(0.7).move(x, 0.62, 0.45))],
        Holly: letters.slice(0, 5),
        Wood: letters.slice(5),
        Mast: group(
            mast,
            box(0.16, 0.08, 0.12, WHITE).move(-0.14, 0, 0),
            dome(0.045, WHITE, { sides: 6, rings: 2 }).turnX(-80).move(0.02, 0.28, -0.03),
        ).move(0.2, 0.86, 0.42),
    };
}

function santaMonicaPier(chance) {
    const [deck, radius, hub] = [0.12, 0.48, 0.7];
    const onRim = (index, reach = radius) => [...polar(reach, index * 30 + 15), 0];
    const rim = (reach, color) => torus(reach, 0.017, color, { sides: 4, steps: 24 }).turnX(90);
    const gondola = (index) => {
        const color = index % 2 ? RED : GOLD;
        return group(
            cylinder(0.035, 0.045, color, { sides: 6, top: 0.05 }).up(-0.095),
            cone(0.058, 0.035, color, { sides: 6 }).up(-0.02),
        )
            .move(...onRim(index))
            .move(0, 0, -0.05);
    };
    const track = smoothPath(
        [
            [-0.66, 0.14, -0.05], [-0.5, 0.36, 0], [-0.2, 0.2, -0.02], [0.2, 0.12, 0], [0.55, 0.3, -0.02],
            [0.66, 0.2, -0.2], [0.4, 0.1, -0.3], [0, 0.2, -0.24], [-0.4, 0.09, -0.28],
        ],
        { step: 0.09, closed: true },
    );
    const trestles = track
        .filter((_, index) => index % 3 === 0)
        .map(([x, y, z]) => post(0.01, y, '#FF8FB8').move(x, 0, z));
    const signBoard = extrude(
        [...times(9, (step) => polar(0.24, 20 + step * 17.5)), ...times(9, (step) => polar(0.15, 160 - step * 17.5))],
        0.02,
        '#2467D0',
    );
    const bulbs = times(7, (step) =>
        roundPanel(0.018, step % 2 ? WHITE : GOLD, 6).move(...polar(0.195, 33 + step * 19), -0.01 - LIFT),
    );
    const booth = (color) =>
        group(
            cylinder(0.09, 0.1, WHITE, { sides: 8 }),
            onFaces(panel(0.04, 0.05, GLASS), 0.09, 8).up(0.06),
            stripedCone(0.13, 0.1, [color, WHITE]).up(0.1),
        );
    return {
        Deck: [
            times(12, (index) =>
                box(
                    1.42 - Math.max(0, Math.abs(index - 5.5) - 2.5) * 0.14,
                    0.035,
                    0.1,
                    index % 2 ? '#C98A52' : '#D69B62',
                ).move(0, deck - 0.035, index * 0.1 - 0.55),
            ),
            post(0.025, deck, '#8F5E38').row(6, [0.19, 0, 0]).move(0, -0.01, -0.58),
            stairs(0.3, deck, 0.14, 3, () => '#E6B47C').move(0, 0, -0.74),
        ],
        Supports: group(beam([0.28, 0, 0.08], [0, hub - 0.1, 0.04], 0.03, WHITE).mirror('xz')).move(0, deck, 0.3),
        Wheel: group(
            rim(radius, '#2F92F0'),
            rim(radius * 0.62, '#FF6FAE'),
            times(12, (index) => beam([0, 0, 0], onRim(index), 0.013, WHITE)),
            times(12, gondola),
            cylinder(0.07, 0.14, RED, { sides: 10 }).centered().turnX(90),
        ).move(0, deck + hub - 0.1, 0.3),
        Coaster: group(
            tube(track, 0.02, GOLD, { sides: 4, closed: true }),
            trestles,
            track.slice(3, 6).map((point) => box(0.07, 0.045, 0.06, '#2F92F0').move(...point)),
        ).up(deck),
        Booths: [
            booth(RED).move(-0.42, deck, -0.45),
            booth('#19B5A5').move(0.42, deck, -0.45),
            times(3, (index) =>
                person(chance)
                    .scale(0.8)
                    .move(index * 0.12 - 0.12, deck, -0.42),
            ),
        ],
        Sign: group(group(signBoard, bulbs).up(0.1), post(0.014, 0.18, WHITE).move(0.2, 0, 0).mirror('x')).move(
            0,
            deck,
            -0.58,
        ),
    };
}

function chineseTheatre(chance) {
    const [wall, jade] = ['#F6DDB4', '#35B899'];
    const horn = tube([[0.24, 0, 0.16], [0.33, 0.02, 0.22], [0.37, 0.12, 0.25]], (way) => 0.025 * (1.1 - way), jade, {
        sides: 4,
    });
    const roof = stack([[0.64, 0.44, 0], [0.44, 0.28, 0.08], [0.32, 0.17, 0.24], [0.26, 0.06, 0.5]], jade).gradient(
        '#239A82',
        '#6FE0BF',
    );
    const ribs = times(5, (index) =>
        tube(
            [[0.64, 0.44, 0], [0.44, 0.28, 0.08], [0.32, 0.17, 0.24], [0.26, 0.06, 0.5]].map(([w, d, y]) => [
                (w * (index - 2)) / 4,
                y,
                -d / 2,
            ]),
            0.008,
            '#1C8570',
            { sides: 3 },
        ),
    );
    const dragon = tube(
        times(9, (step) => [Math.sin(step * 1.3) * 0.045, 0.24 + step * 0.028, 0]),
        0.012,
        GOLD,
        { sides: 3 },
    );
    const poster = (color) =>
        group(
            panel(0.16, 0.22, GOLD),
            panel(0.13, 0.19, color).move(0, 0, -LIFT),
            upright(star(0.05, 0.022), WHITE).move(0, 0, -2 * LIFT),
        );
    const wing = (side, color) =>
        group(
            block(0.26, 0.42, 0.6, wall),
            box(0.29, 0.03, 0.63, RED).up(0.42),
            flat(0.22, 0.56, '#E6C79A').up(0.453),
            poster(color).move(0, 0.22, -0.3 - LIFT),
        ).move(side * 0.47, 0, 0.02);
    const lion = group(
        box(0.07, 0.06, 0.09, wall),
        ico(0.042, WHITE, { detail: 0 }).up(0.095),
        ico(0.03, WHITE, { detail: 0 }).move(0, 0.145, -0.02),
    );
    return {
        Forecourt: [
            box(0.68, 0.012, 0.8, '#E4DCD2').move(0, 0, -0.25),
            box(0.2, 0.018, 0.86, '#E5304A').move(0, 0, -0.33),
            polygon(star(0.05, 0.022), GOLD).row(3, [0, 0, 0.15]).move(0.22, 0.016, -0.4).mirror('x'),
            post(0.008, 0.07, GOLD).row(4, [0, 0, 0.14]).move(0.115, 0, -0.5).mirror('x'),
        ],
        Hall: group(
            block(0.86, 0.56, 0.42, wall),
            box(0.89, 0.03, 0.45, RED).up(0.56),
            flat(0.8, 0.37, '#E6C79A').up(0.593),
        ).move(0, 0, 0.36),
        Wings: [
            wing(-1, '#2F92F0'),
            wing(1, '#8E63F0'),
            group(
                box(0.09, 0.08, 0.09, wall),
                box(0.06, 0.26, 0.06, jade, { top: [0.025, 0.025] }).up(0.08),
                finial(0.07).up(0.33),
            )
                .move(0.47, 0.45, -0.2)
                .mirror('x'),
        ],
        Gate: [
            box(0.36, 0.6, 0.1, '#6A3B52').move(0, 0, 0.11),
            group(archPanel(0.15, 0.2, GOLD).move(0, 0, -LIFT), dragon).move(0, 0, 0.06),
            group(
                cylinder(0.045, 0.56, RED, { sides: 8 }),
                box(0.11, 0.05, 0.11, GOLD).up(0.5),
                box(0.11, 0.05, 0.11, '#6A3B52'),
            )
                .move(0.2, 0, -0.08)
                .mirror('x'),
            box(0.54, 0.08, 0.32, RED).move(0, 0.55, 0.03),
            lion.move(0.2, 0, -0.22).mirror('x'),
        ],
        Pagoda: group(
            roof,
            ribs,
            horn.mirror('xz'),
            box(0.32, 0.03, 0.07, GOLD).up(0.49),
            finial(0.16).row(3, [0.14, 0, 0]).up(0.51),
        ).move(0, 0.63, 0.03),
        Palms: [-1, 1].map((side) =>
            palm(chance, true, 0.42)
                .scale(0.8)
                .turnY(side * 90 - 90)
                .move(side * 0.53, 0, -0.45),
        ),
    };
}

function themeBuilding(chance) {
    const leg = times(15, (step) => {
        const out = step / 7 - 1;
        return [out * 0.74, 0.8 * (1 - Math.abs(out) ** 2.3), 0];
    });
    const bow = tube(leg, (way) => 0.028 + 0.024 * Math.sin(way * Math.PI), WHITE).smooth(70);
    const strut = tube([[0.3, 0.36, 0], [0.48, 0.35, 0], [0.63, 0.24, 0]], 0.022, WHITE, { sides: 4 });
    const sides = 20;
    const jet = group(
        lathe([[0, -0.16], [0.022, -0.06], [0.024, 0.1], [0, 0.16]], WHITE, { sides: 6 }).turnX(90),
        box(0.32, 0.008, 0.06, '#2F92F0', { top: [0.3, 0.05] }),
        box(0.12, 0.008, 0.03, '#2F92F0').move(0, 0.005, -0.13),
        box(0.008, 0.07, 0.05, RED, { top: [0.008, 0.02] }).move(0, 0, -0.13),
    );
    return {
        Garden: [
            cylinder(0.62, 0.02, '#8FD65E', { sides }),
            cylinder(0.42, 0.12, '#FFF6E8', { sides }),
            onFaces(panel(0.025, 0.025, '#9DB4D9').row(3, [0.04, 0, 0]).repeat(2, [0, 0.045, 0]), 0.42, sides).up(
                0.045,
            ),
            cylinder(0.38, 0.125, '#86DCEF', { sides }),
            palm(chance, true, 0.26).scale(0.7).around(4, 0.56),
        ],
        Core: cylinder(0.13, 0.34, '#3D8FF0', { sides: 12 }).smooth(),
        Saucer: [
            lathe([[0.13, 0.28], [0.38, 0.35], [0.39, 0.37]], WHITE, { sides }),
            lathe([[0.37, 0.37], [0.42, 0.48]], GLASS, { sides }).gradient(GLASS, '#6BD0FF'),
            beam([0.372, 0.37, 0], [0.422, 0.48, 0], 0.012, WHITE).around(sides),
            lathe([[0.46, 0.48], [0.46, 0.5], [0.3, 0.53], [0.3, 0.56]], WHITE, { sides }),
            cylinder(0.27, 0.004, '#BFD4F2', { sides }).up(0.56),
            cylinder(0.09, 0.07, '#3D8FF0').up(0.56),
        ],
        FirstArch: group(bow, strut.mirror('x')).turnY(45),
        SecondArch: group(bow, strut.mirror('x')).turnY(-45),
        Jet: group(jet.turn(-14, 110, 0).up(1), post(0.005, 0.18, WHITE).up(0.82)),
    };
}

function griffithObservatory(chance) {
    const [white, trim, copper] = ['#FFFBF2', '#E8DFCF', '#B9703F'];
    const tallWindows = (length) => spread(panel(0.04, 0.13, '#3A6E8F'), length - 0.06, 0.09).up(0.12);
    const cupola = (radius) =>
        group(
            dome(radius, copper, { sides: 16, rings: 5 }).smooth().gradient('#8F5232', '#D9925A'),
            tube(
                times(5, (step) => [0, ...polar(radius + 0.002, step * 22).reverse()]),
                0.006,
                '#6FC4A8',
                { sides: 3 },
            ).around(8),
        );
    const rotunda = (radius, height, sides) =>
        group(
            cylinder(radius, height, white, { sides }),
            onFaces(panel(0.035, 0.07, '#3A6E8F'), radius, sides).up(height - 0.08),
            cylinder(radius + 0.015, 0.025, trim, { sides }).up(height),
        );
    const lawn = flat(0.3, 0.3, '#7ACB55').move(0.25, 0.043, -0.46).mirror('x');
    const onTerrace = (...shapes) => group(shapes).up(0.04);
    return {
        Terrace: [
            cylinder(0.78, 0.04, '#F3EADA', { sides: 20 }),
            lawn,
            bush(chance, ['#3DAA4E']).scale(0.7).move(0.47, 0.04, -0.3).mirror('x'),
        ],
        Halls: onTerrace(
            block(1.1, 0.24, 0.26, white),
            onWalls(1.1, 0.26, tallWindows),
            box(1.12, 0.025, 0.29, trim).up(0.24),
            group(
                block(0.36, 0.33, 0.36, white),
                box(0.38, 0.025, 0.38, trim).up(0.3),
                pyramid(0.3, 0.07, 0.3, '#6FC4A8').up(0.33),
            ).move(0, 0, -0.04),
            panel(0.06, 0.19, '#B9803F')
                .row(3, [0.1, 0, 0])
                .move(0, 0.12, -0.22 - LIFT),
            stairs(0.34, 0.03, 0.08, 2, () => trim).move(0, 0, -0.3),
        ),
        Rotundas: onTerrace(
            rotunda(0.33, 0.42, 16).move(0, 0, 0.34),
            rotunda(0.175, 0.31, 8).move(0.56, 0, 0).mirror('x'),
        ),
        Telescopes: onTerrace(
            group(cupola(0.155), cylinder(0.022, 0.22, '#DDE3F3', { sides: 6, top: 0.03 }).turn(-48, -30, 0).up(0.02))
                .move(0.56, 0.335, 0)
                .mirror('x'),
        ),
        GreatDome: onTerrace(group(cupola(0.3), finial(0.1).up(0.29)).move(0, 0.445, 0.34)),
        Monument: onTerrace(
            group(
                cylinder(0.07, 0.03, trim, { sides: 6 }),
                cylinder(0.035, 0.26, white, { sides: 6, top: 0.018 }),
                ico(0.03, GOLD, { detail: 0 }).up(0.28),
            ).move(0, 0, -0.56),
        ),
    };
}

export const landmarks = {
    hollywood_sign: hollywoodSign,
    santa_monica_pier: santaMonicaPier,
    chinese_theatre: chineseTheatre,
    theme_building: themeBuilding,
    griffith_observatory: griffithObservatory,
};
