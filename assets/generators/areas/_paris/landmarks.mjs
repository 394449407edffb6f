// Each landmark gives its parts by name, in the order in which they rise.
import { arc, arch, beam, box, cone, cylinder, extrude, gableRoof, group, ico, lathe, loft, mansardRoof } from '#kit';
import { panel, pyramid, rectangle, shift, times } from '#kit';
import { archPanel, barsOn, block, cross, finial, flag, LIFT, onFaces, onWalls } from '../_scenery/building_parts.mjs';
import { pointedPanel, roundPanel, spread, stairs, upright } from '../_scenery/building_parts.mjs';
import { between } from '../_scenery/paths.mjs';
import { poplar } from '../_scenery/plants.mjs';

const TRICOLOUR = ['#2F62D8', '#FFFFFF', '#F4413F'];
const LIMESTONE = '#FBE9C6';
const CARVED = '#E3C592';
const CORNICE = '#FFF8E6';
const SLATE = '#5A72B4';
const SHADE = '#5C5273';
const GOLD = '#FFC533';

const IRON = '#D9964F';
const IRON_SHADE = '#7A4526';

/** A braced iron shaft through squares, each `[distance of its middle from the axis, width, y]`. */
function girder(levels) {
    const rings = levels.map(([out, width, y]) => rectangle(width, width).map(([x, z]) => [x + out, y, z + out]));
    const bracing = rings.slice(1).map((upper, level) =>
        times(4, (side) => {
            const [lower, next] = [rings[level], (side + 1) % 4];
            const [a, b, c, d] = [lower[side], upper[side], upper[next], lower[next]];
            return barsOn(
                [a, b, c],
                [
                    [a, c],
                    [b, d],
                    [a, b],
                    [c, d],
                    [b, c],
                ],
                0.012 + levels[level][1] * 0.05,
                IRON,
            );
        }),
    );
    return group(loft(rings, IRON_SHADE), bracing);
}

function gallery(width, y) {
    const openings = onWalls(width, width, (length) => spread(panel(0.028, 0.035, IRON_SHADE), length - 0.03, 0.055));
    const deck = [
        box(width + 0.05, 0.022, width + 0.05, '#F0B56A').up(0.07),
        box(width - 0.04, 0.03, width - 0.04, '#B9733A').up(0.07),
    ];
    return group(box(width, 0.07, width, IRON), openings.up(0.035), deck).up(y);
}

function eiffelTower() {
    const span = extrude([...arc(0.36, 8, 172, 10), ...arc(0.31, 172, 8, 10)], 0.03, IRON).scale(1, 1.25, 1);
    const shaft = [
        [0.3, 1.14], [0.24, 1.36], [0.195, 1.57], [0.16, 1.77], [0.13, 1.96], [0.11, 2.13], [0.095, 2.28],
        [0.085, 2.42],
    ];
    return {
        Footings: box(0.28, 0.05, 0.28, LIMESTONE).move(0.44, 0, 0.44).mirror('xz'),
        Legs: [
            girder([[0.44, 0.22, 0.05], [0.37, 0.2, 0.22], [0.31, 0.185, 0.39], [0.26, 0.17, 0.55]]).mirror('xz'),
            span.turnX(19).move(0, 0.09, -0.5).around(4),
        ],
        FirstFloor: [
            gallery(0.74, 0.53),
            girder([[0.225, 0.16, 0.62], [0.175, 0.145, 0.78], [0.14, 0.13, 0.93], [0.115, 0.12, 1.07]]).mirror('xz'),
        ],
        SecondFloor: gallery(0.42, 1.06),
        Shaft: girder(shaft.map(([width, y]) => [0, width, y])),
        Summit: [
            gallery(0.14, 2.41),
            lathe([[0.06, 2.5], [0.05, 2.57], [0.015, 2.62]], GOLD, { sides: 8 }),
            flag(TRICOLOUR, 0.24).up(2.6),
        ],
    };
}

function arcDeTriomphe(chance) {
    const [width, depth] = [0.86, 0.42];
    const figure = (index) =>
        ico(0.042, CORNICE, { detail: 0 })
            .scale(0.8, chance.range(1.3, 2.1), 0.6)
            .move(index * 0.05 - 0.05, 0.19, 0);
    const sculpture = () =>
        group(box(0.18, 0.11, 0.06, CARVED), times(3, figure), ico(0.04, CORNICE, { detail: 0 }).up(0.29));
    const opening = shift(arch(0.34, 0.28, 10), 0, 0.3);
    const vault = extrude(
        [[-width / 2, 0.3], [-width / 2, 0.66], [width / 2, 0.66], [width / 2, 0.3], ...opening],
        depth,
        LIMESTONE,
    );
    const archivolt = upright([...arc(0.2, 0, 180, 10), ...arc(0.17, 180, 0, 10)], CARVED).up(0.41);
    const relief = group(panel(0.16, 0.1, CARVED), spread(panel(0.022, 0.06, CORNICE), 0.14, 0.036).move(0, 0, -LIFT));
    const ledge = (grow, y) => box(width + grow, 0.03, depth + grow, CORNICE).up(y);
    return {
        Plinth: [
            cylinder(0.58, 0.02, '#EFE3CF', { sides: 24 }),
            cylinder(0.016, 0.05, '#46527E', { sides: 4 }).around(16, 0.55),
        ],
        Piers: [
            block(0.26, 0.3, depth, LIMESTONE).move(0.3, 0, 0).mirror('x'),
            group(sculpture().move(0.3, 0.02, -depth / 2 - 0.02)).mirror('xz'),
        ],
        Vault: [
            vault,
            box(0.28, 0.022, depth + 0.025, CORNICE)
                .move(0.305, 0.39, 0)
                .mirror('x'),
            group(archivolt, relief.move(0.31, 0.53, 0).mirror('x'))
                .move(0, 0, -depth / 2 - LIFT)
                .mirror('z'),
            archPanel(0.16, 0.34, SHADE, 6)
                .move(0, 0.02, -width / 2 - LIFT)
                .turnY(90)
                .mirror('x'),
        ],
        Attic: [
            ledge(0.03, 0.63),
            box(width, 0.24, depth, LIMESTONE).up(0.66),
            onWalls(width, depth, (length) => [
                spread(panel(0.025, 0.045, CARVED), length, 0.05).up(0.695),
                spread(roundPanel(0.026, CARVED, 8), length - 0.04, 0.09).up(0.83),
            ]),
            ledge(0.09, 0.735),
            ledge(0.035, 0.89),
            box(width - 0.1, 0.025, depth - 0.1, CARVED).up(0.905),
        ],
        Flag: TRICOLOUR.map((color, index) => box(0.06, 0.3, 0.008, color).move(index * 0.06 - 0.06, 0.22, -0.14)),
    };
}

function palaceWing(width, depth, height, roofHeight) {
    const storeys = (length) => [
        spread(archPanel(0.05, 0.1, SHADE, 3), length - 0.04, 0.1).up(0.02),
        panel(length, 0.014, CORNICE).up(0.145),
        spread(panel(0.042, 0.075, '#5B9BDD'), length - 0.04, 0.1)
            .repeat(height > 0.36 ? 2 : 1, [0, 0.115, 0])
            .up(0.21),
    ];
    return group(
        block(width, height, depth, LIMESTONE),
        onWalls(width, depth, storeys),
        box(width + 0.025, 0.02, depth + 0.025, CORNICE).up(height),
        mansardRoof(width, roofHeight, depth, SLATE, { inset: 0.06 }).up(height + 0.02),
    );
}

function glassPyramid(width, height, panes) {
    const [a, top, b] = [
        [-width / 2, 0, -width / 2],
        [0, height, 0],
        [width / 2, 0, -width / 2],
    ];
    const bars = times(panes, (index) => {
        const share = index / panes;
        return [
            [between(a, b, share), between(top, b, share)],
            [between(b, a, share), between(top, a, share)],
        ];
    });
    const glass = pyramid(width, height, width).gradient('#3FA9F0', '#A8E8FF');
    return group(glass, barsOn([a, top, b], bars.flat(), 0.009, '#F3FBFF').around(4));
}

function louvre() {
    const pediment = extrude([[-0.13, 0], [0.13, 0], [0, 0.08]], 0.03, CORNICE).move(0, 0.44, -0.15);
    const pool = group(box(0.2, 0.03, 0.14, CORNICE), box(0.17, 0.034, 0.11, '#5CC8F5'));
    return {
        Courtyard: [box(1.0, 0.012, 1.1, '#F3E6CE').move(0, 0, -0.08), pool.move(0.16, 0, -0.6).mirror('x')],
        Palace: palaceWing(1.1, 0.22, 0.29, 0.12).move(0, 0, 0.48),
        Wings: palaceWing(0.2, 0.6, 0.29, 0.12).move(0.56, 0, 0.12).mirror('x'),
        Pavilions: [
            group(palaceWing(0.32, 0.3, 0.42, 0.22), pediment, flag(TRICOLOUR, 0.2, { width: 0.13 }).up(0.64)).move(
                0,
                0,
                0.47,
            ),
            group(palaceWing(0.26, 0.26, 0.33, 0.18), finial(0.1).up(0.52))
                .move(0.56, 0, 0.16)
                .row(2, [0, 0, 0.64])
                .move(0, 0, -0.04)
                .mirror('x'),
        ],
        Pyramid: glassPyramid(0.66, 0.46, 6).move(0, 0.012, -0.14),
        SmallPyramids: glassPyramid(0.15, 0.11, 2).move(0.41, 0.012, -0.53).mirror('x'),
    };
}

function roseWindow(radius) {
    const petal = (color) =>
        upright([[0, 0], [radius * 0.2, radius * 0.62], [0, radius * 0.86], [-radius * 0.2, radius * 0.62]], color);
    const petals = times(10, (index) => petal(index % 2 ? '#FF6FAE' : '#6BBEFF').turnZ(index * 36));
    return group(
        roundPanel(radius * 1.14, CORNICE),
        roundPanel(radius, '#41449A').move(0, 0, -0.002),
        group(petals).move(0, 0, -0.004),
        roundPanel(radius * 0.2, GOLD, 6).move(0, 0, -0.006),
    );
}

function notreDame() {
    const lead = '#6C8FB0';
    const front = -0.53 - LIFT;
    const lancets = (length, height) => spread(pointedPanel(0.05, height, '#4C5AA8'), length - 0.04, 0.12);
    const portal = group(pointedPanel(0.15, 0.2, CARVED), pointedPanel(0.095, 0.15, '#7A4526').move(0, 0, -LIFT));
    const buttress = group(
        box(0.05, 0.27, 0.035, LIMESTONE),
        pyramid(0.05, 0.08, 0.035, CORNICE).up(0.27),
        beam([0, 0.24, 0], [-0.15, 0.39, 0], 0.022, CORNICE),
    );
    const belfry = group(
        block(0.21, 0.27, 0.21, LIMESTONE),
        onWalls(0.21, 0.21, () => pointedPanel(0.05, 0.2, SHADE).row(2, [0.085, 0, 0]).up(0.03)),
        box(0.24, 0.03, 0.24, CORNICE).up(0.27),
        box(0.17, 0.034, 0.17, lead).up(0.27),
        pyramid(0.035, 0.06, 0.035, CORNICE).move(0.1, 0.3, 0.1).mirror('xz'),
    );
    const ledge = (y) => box(0.61, 0.02, 0.25, CORNICE).move(0, y, -0.42);
    return {
        Nave: [
            group(
                block(0.46, 0.22, 0.72, LIMESTONE),
                onWalls(0.46, 0.72, (length) => lancets(length, 0.13).up(0.05)),
            ).move(0, 0, 0.05),
            group(
                block(0.26, 0.44, 0.74, LIMESTONE),
                onWalls(0.26, 0.74, (length) => lancets(length, 0.13).up(0.28)),
            ).move(0, 0, 0.05),
            group(cylinder(0.22, 0.22, LIMESTONE, { sides: 8 }), cylinder(0.135, 0.44, LIMESTONE, { sides: 8 })).move(
                0,
                0,
                0.42,
            ),
            block(0.6, 0.44, 0.2, LIMESTONE).move(0, 0, 0.14),
            group(roseWindow(0.07).up(0.32), pointedPanel(0.09, 0.16, '#7A4526'))
                .turnY(90)
                .move(-0.3 - LIFT, 0, 0.14)
                .mirror('x'),
        ],
        Buttresses: group([-0.2, -0.07, 0.32, 0.44].map((z) => buttress.move(0.29, 0, z))).mirror('x'),
        Roof: group(
            gableRoof(0.74, 0.17, 0.29, lead).turnY(90).move(0, 0, 0.05),
            gableRoof(0.61, 0.17, 0.23, lead).move(0, 0, 0.14),
            cone(0.15, 0.17, lead, { sides: 8 }).move(0, 0, 0.42),
        ).up(0.44),
        WestFront: [
            block(0.58, 0.58, 0.22, LIMESTONE).move(0, 0, -0.42),
            [0.22, 0.47, 0.57].map(ledge),
            box(0.03, 0.57, 0.03, CORNICE).row(4, [0.187, 0, 0]).move(0, 0, -0.53),
            group(
                portal.row(3, [0.187, 0, 0]),
                spread(panel(0.016, 0.035, SHADE), 0.54, 0.036).up(0.262),
                roseWindow(0.07).up(0.375),
                pointedPanel(0.042, 0.13, SHADE).row(2, [0.06, 0, 0]).move(0.187, 0.31, 0).mirror('x'),
                spread(panel(0.02, 0.06, SHADE), 0.54, 0.04).up(0.53),
            ).move(0, 0, front),
        ],
        Towers: belfry.move(0.185, 0.59, -0.42).mirror('x'),
        Spire: group(
            lathe([[0.055, 0], [0.05, 0.14], [0.065, 0.15], [0.035, 0.2], [0, 0.5]], '#55769A', { sides: 8 }),
            cross(0.08).up(0.47),
        ).move(0, 0.56, 0.14),
    };
}

function sacreCoeur(chance) {
    const [white, trim, terrace] = ['#FFFDF6', '#E9E2D6', 0.2];
    const cupola = (radius, drum) => {
        const profile = [
            [1.08, 0], [1, 0.08], [1, 0.5], [0.86, 1], [0.56, 1.45], [0.2, 1.72], [0.2, 2], [0.27, 2.02], [0, 2.35],
        ];
        return group(
            cylinder(radius, drum, white, { sides: 10 }),
            onFaces(archPanel(radius * 0.3, drum * 0.55, SHADE, 3), radius, 10).up(drum * 0.33),
            lathe(profile, white, { sides: 10 }).scale(radius).smooth(40).gradient(trim, '#FFFFFF').up(drum),
        );
    };
    const rider = group(box(0.03, 0.045, 0.075, '#3FB59B'), box(0.022, 0.1, 0.025, '#3FB59B'))
        .move(0.17, 0.24, -0.33)
        .mirror('x');
    const gable = extrude([[-0.17, 0], [0.17, 0], [0.17, 0.44], [0, 0.56], [-0.17, 0.44]], 0.1, white);
    const onTerrace = (...shapes) => group(shapes).move(0, terrace, 0.12);
    return {
        Hill: [
            lathe([[0.8, 0], [0.72, 0.11], [0.6, terrace]], '#7ACB55', { sides: 16 }).smooth(30),
            cylinder(0.56, 0.006, '#F3E6CE', { sides: 16 }).up(terrace),
            stairs(0.3, terrace + 0.008, 0.34, 6, (step) => (step % 2 ? CORNICE : trim)).move(0, 0, -0.88),
            [0.3, 0.55].map((x) =>
                poplar(chance, '#2F9E55')
                    .scale(0.6)
                    .move(x, 0.08, x * 0.75 - 0.9)
                    .mirror('x'),
            ),
        ],
        Basilica: onTerrace(
            block(0.7, 0.36, 0.56, white),
            box(0.73, 0.02, 0.59, trim).up(0.35),
            onWalls(0.7, 0.56, (length) => spread(archPanel(0.06, 0.15, SHADE), length - 0.04, 0.17).up(0.14)),
        ),
        Portico: onTerrace(
            group(gable, archPanel(0.08, 0.15, '#9C93AE').move(0, 0.32, -0.05 - LIFT), cross(0.08).up(0.55)).move(
                0,
                0,
                -0.27,
            ),
            group(
                block(0.4, 0.24, 0.16, white),
                archPanel(0.085, 0.18, SHADE)
                    .row(3, [0.12, 0, 0])
                    .move(0, 0, -0.08 - LIFT),
            ).move(0, 0, -0.37),
            rider.move(0, 0, -0.06),
        ),
        SideDomes: onTerrace(cupola(0.1, 0.14).move(0.27, 0.36, 0.2).mirror('xz')),
        GreatDome: onTerrace(cupola(0.2, 0.36).up(0.36), cross(0.11).up(1.17)),
    };
}

export const landmarks = {
    eiffel_tower: eiffelTower,
    arc_de_triomphe: arcDeTriomphe,
    louvre,
    notre_dame: notreDame,
    sacre_coeur: sacreCoeur,
};
