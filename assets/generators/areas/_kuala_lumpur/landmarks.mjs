// Each landmark gives its parts by name, in the order in which they rise.
import { beam, box, cone, cylinder, gableRoof, group, ico, lathe, loft, mix, panel, polar, sphere, stack } from '#kit';
import { star, times, tube } from '#kit';
import { archPanel, block, clockFace, finial, flag } from '../_scenery/building_parts.mjs';
import { LIFT, onFaces, onionDome, onWalls } from '../_scenery/building_parts.mjs';
import { pointedPanel, roundPanel, spread, stairs } from '../_scenery/building_parts.mjs';
import { bush, palm, roundTree } from '../_scenery/plants.mjs';
import { garland, post } from '../_scenery/props.mjs';
import { lantern } from './buildings.mjs';

const WHITE = '#FFFFFF';
const GOLD = '#FFC533';
const RED = '#E2362C';
const STEEL = '#F1F6FF';
const JUNGLE = ['#22A862', '#3DBE55', '#17966B'];

function petronasTowers() {
    const plan = (radius, y) => star(radius, radius * 0.84, 8).map(([x, z]) => [x, y, z]);
    /** Floors of glass between bands of steel, on the plan of an eight-pointed star. */
    const tier = (radius, bottom, top, floors) => {
        const level = (index) => bottom + ((top - bottom) * index) / floors;
        const floor = (index) => [
            loft(
                [plan(radius, level(index)), plan(radius, level(index + 0.55))],
                mix('#3F95D6', '#8FD6F5', level(index) / 2.6),
                { caps: false },
            ),
            loft([plan(radius, level(index + 0.55)), plan(radius, level(index + 1))], STEEL, { caps: false }),
        ];
        return group(times(floors, floor), loft([plan(radius, top), plan(0, top + 0.02)], STEEL, { caps: false }));
    };
    const twins = (...shapes) => group(shapes).move(0.39, 0, 0.1).mirror('x');
    const pinnacle = [
        lathe([[0.085, 2.3], [0.03, 2.46], [0.012, 2.5], [0.004, 2.88]], STEEL, { sides: 8 }),
        ico(0.034, STEEL, { detail: 0 }).up(2.56),
    ];
    return {
        Podium: [
            group(
                block(1.3, 0.14, 0.56, '#F7EBD8'),
                onWalls(1.3, 0.56, (length) => spread(panel(0.1, 0.08, '#3F95D6'), length - 0.06, 0.14).up(0.06)),
            ).move(0, 0, 0.1),
            group(
                cylinder(0.2, 0.19, '#F7EBD8'),
                onFaces(panel(0.07, 0.13, '#3F95D6'), 0.2, 12).up(0.08),
                cone(0.18, 0.08, '#6FD6D0').up(0.19),
            ).move(0, 0, -0.2),
        ],
        LowerFloors: twins(tier(0.245, 0.14, 1.14, 7)),
        Skybridge: group(
            box(0.36, 0.08, 0.07, STEEL).up(1.1),
            panel(0.36, 0.035, '#2F7FD0').move(0, 1.14, -0.035 - LIFT),
            beam([0, 1.1, 0], [0.19, 0.78, 0], 0.022, STEEL).mirror('x'),
        ).move(0, 0, 0.06),
        UpperFloors: twins(tier(0.245, 1.14, 1.56, 3), tier(0.215, 1.56, 1.9, 3)),
        Crowns: twins(tier(0.18, 1.9, 2.1, 2), tier(0.145, 2.1, 2.21, 1), tier(0.11, 2.21, 2.3, 1)),
        Pinnacles: twins(pinnacle),
    };
}

function sultanAbdulSamad() {
    const [brick, plaster, copper] = ['#E8825A', '#FFF8EA', '#B85F2E'];
    const arcade = (length, storeys) => {
        const bay = group(pointedPanel(0.085, 0.125, plaster), pointedPanel(0.052, 0.1, '#6A4058').move(0, 0, -LIFT));
        return spread(bay, length - 0.02, 0.105)
            .repeat(storeys, [0, 0.155, 0])
            .up(0.015);
    };
    const banded = (radius, height) =>
        group(
            cylinder(radius, height, brick, { sides: 8 }),
            cylinder(radius + 0.004, 0.022, plaster, { sides: 8, caps: false })
                .repeat(5, [0, height / 5, 0])
                .up(height / 5 - 0.022),
        );
    const copperDome = (radius) =>
        group(onionDome(radius, radius * 2, copper).gradient('#9A4824', '#F09A55'), finial(radius).up(radius * 1.9));
    const stairTower = group(
        banded(0.1, 0.46),
        onFaces(archPanel(0.035, 0.07, '#6A4058', 2), 0.102, 8).up(0.35),
        cylinder(0.125, 0.02, plaster, { sides: 8 }).up(0.46),
    );
    const frontWalls = (width, depth, make) => onWalls(width, depth, make).filter((_, [, , north]) => north < 0.5);
    return {
        Square: [
            box(1.1, 0.012, 0.3, '#7ED66B').move(0, 0, -0.46),
            flag([RED, WHITE, RED, WHITE, RED], 0.5, { lying: true, width: 0.2 }).move(0.3, 0, -0.55),
            box(0.1, 0.078, 0.012, '#22409A').move(0.35, 0.422, -0.55),
            roundPanel(0.025, GOLD, 8).move(0.35, 0.46, -0.556 - LIFT),
        ],
        Arcades: group(
            block(1.62, 0.33, 0.32, brick),
            frontWalls(1.62, 0.32, (length) => arcade(length, 2)),
            box(1.64, 0.016, 0.34, plaster).repeat(2, [0, 0.17, 0]).up(0.15),
            gableRoof(1.58, 0.1, 0.28, '#8F5A55', { hip: 0.12 }).up(0.335),
        ).move(0, 0, 0.1),
        StairTowers: stairTower.move(0.46, 0, -0.1).mirror('x'),
        ClockTower: group(
            block(0.23, 0.86, 0.23, brick),
            box(0.24, 0.02, 0.24, plaster).repeat(6, [0, 0.1, 0]).up(0.1),
            onWalls(0.24, 0.24, () => [
                clockFace(0.085, '#3A3358').up(0.745),
                archPanel(0.07, 0.16, '#6A4058').up(0.4),
            ]),
            box(0.29, 0.03, 0.29, plaster).up(0.86),
            cone(0.025, 0.1, plaster, { sides: 4 }).move(0.12, 0.89, 0.12).mirror('xz'),
            group(banded(0.095, 0.1)).up(0.88),
            group(
                block(0.34, 0.24, 0.18, brick),
                frontWalls(0.34, 0.18, (length) => arcade(length, 1)),
                box(0.37, 0.025, 0.21, plaster).up(0.23),
            ).move(0, 0, -0.16),
        ).move(0, 0, -0.06),
        Domes: [copperDome(0.12).move(0.46, 0.48, -0.1).mirror('x'), copperDome(0.13).move(0, 0.98, -0.06)],
    };
}

/** A tiled roof with a gilt ridge and upturned corners. */
function templeRoof(width, depth, height) {
    const [x, z] = [width / 2, depth / 2];
    const ridge = Math.max(0.02, width - depth * 0.8);
    const hip = tube(
        [
            [ridge / 2, height, 0],
            [x * 0.78, height * 0.36, z * 0.62],
            [x, 0.012, z],
            [x + 0.04, 0.06, z + 0.04],
        ],
        0.011,
        GOLD,
        { sides: 3 },
    );
    return group(
        stack(
            [
                [width, depth, 0],
                [width * 0.78, depth * 0.62, height * 0.34],
                [ridge, 0.01, height],
            ],
            '#FF8A2B',
        ).gradient('#F2701F', '#FFA83C'),
        hip.mirror('xz'),
        tube(
            [
                [-ridge / 2 - 0.04, height + 0.06, 0],
                [-ridge / 2, height + 0.01, 0],
                [ridge / 2, height + 0.01, 0],
                [ridge / 2 + 0.04, height + 0.06, 0],
            ],
            0.014,
            '#19B5A5',
            { sides: 3 },
        ),
    );
}

function theanHouTemple() {
    const storey = (width, depth, height) =>
        group(
            block(width, height, depth, '#FFF3DC'),
            onWalls(width, depth, (length) => [
                spread(panel(0.028, height, RED), length + 0.06, 0.11).up(height / 2),
                panel(length, 0.03, '#19A08F').move(0, height - 0.015, -LIFT),
            ]),
        );
    const pagoda = group(
        storey(0.17, 0.17, 0.18),
        templeRoof(0.28, 0.28, 0.09).up(0.18),
        storey(0.11, 0.11, 0.14).up(0.2),
        templeRoof(0.2, 0.2, 0.1).up(0.34),
        finial(0.1).up(0.43),
    );
    const onTerrace = (...shapes) => group(shapes).up(0.14);
    const lanterns = garland(0.72, 7, (index) => lantern(index % 2 ? GOLD : RED).scale(0.8)).move(-0.36, 0.22, 0);
    return {
        Terrace: [
            block(1.04, 0.14, 0.86, WHITE),
            onWalls(1.04, 0.86, (length) => spread(archPanel(0.07, 0.1, RED, 3), length - 0.06, 0.16)),
            box(0.98, 0.005, 0.8, '#F7D9B8').up(0.14),
            stairs(0.3, 0.14, 0.2, 4, (step) => (step % 2 ? WHITE : '#F1E3D0')).move(0, 0, -0.63),
        ],
        Hall: onTerrace(group(storey(0.66, 0.32, 0.24), templeRoof(0.86, 0.48, 0.13).up(0.24)).move(0, 0, 0.22)),
        UpperRoofs: onTerrace(
            group(
                storey(0.46, 0.2, 0.15).up(0.3),
                templeRoof(0.64, 0.36, 0.11).up(0.45),
                storey(0.26, 0.13, 0.13).up(0.51),
                templeRoof(0.42, 0.27, 0.13).up(0.64),
                finial(0.14).up(0.77),
            ).move(0, 0, 0.22),
        ),
        Pagodas: onTerrace(pagoda.move(0.41, 0, -0.3).mirror('x')),
        Gate: onTerrace(
            group(
                cylinder(0.018, 0.17, RED, { sides: 6 }).row(2, [0.22, 0, 0]),
                box(0.26, 0.035, 0.04, '#19A08F').up(0.14),
                templeRoof(0.34, 0.13, 0.06).up(0.175),
            ).move(0, 0, -0.39),
        ),
        Lanterns: onTerrace(lanterns.move(0, 0, -0.24), lanterns.move(0, 0.02, -0.1)),
    };
}

function klTower(chance) {
    const sides = 16;
    const rib = tube([[0.13, 0.16, 0], [0.092, 0.9, 0], [0.078, 1.5, 0]], 0.012, '#D5DEF0', { sides: 3 });
    const forest = times(9, (index) => {
        const [x, z] = polar(0.44, index * 33 - 42);
        return (index % 3 ? roundTree(chance, false, JUNGLE).scale(0.62) : palm(chance, true, 0.42).scale(0.8)).move(
            x,
            0.02,
            z,
        );
    });
    const mast = times(6, (index) =>
        cylinder(0.028 - index * 0.004, 0.09, index % 2 ? WHITE : RED, { sides: 6 }).up(2.18 + index * 0.09),
    );
    return {
        Forest: [lathe([[0.57, 0], [0.48, 0.05], [0.3, 0.07]], '#4FC463', { sides }), forest],
        Lobby: [
            cylinder(0.29, 0.18, '#FFF3DC', { sides }),
            onFaces(pointedPanel(0.07, 0.1, '#2FA5C9'), 0.29, sides).up(0.065),
            lathe([[0.31, 0.18], [0.14, 0.24]], '#45C9B8', { sides }),
        ],
        Shaft: [lathe([[0.135, 0.16], [0.09, 0.9], [0.075, 1.56]], WHITE, { sides }).smooth(), rib.around(8)],
        Pod: [
            lathe([[0.08, 1.46], [0.13, 1.56], [0.25, 1.68]], '#C9A6F5', { sides }).gradient('#9B7BE8', '#FFD9F0'),
            lathe([[0.25, 1.68], [0.29, 1.75]], '#2F8FD6', { sides }),
            lathe([[0.3, 1.75], [0.305, 1.78]], WHITE, { sides }),
            lathe([[0.295, 1.78], [0.285, 1.85]], '#4FB5EE', { sides }),
            lathe([[0.3, 1.85], [0.27, 1.89], [0.2, 1.9]], WHITE, { sides }),
            lathe([[0.2, 1.9], [0.18, 1.96]], '#9B7BE8', { sides }),
            lathe([[0.2, 1.96], [0.07, 2.03], [0.045, 2.18]], WHITE, { sides }),
        ],
        Antenna: [mast, cylinder(0.075, 0.018, GOLD, { sides: 8 }).up(2.17)],
    };
}

function murugan() {
    const body = lathe(
        [[0.085, 0], [0.07, 0.06], [0.085, 0.3], [0.1, 0.42], [0.07, 0.5], [0.115, 0.66], [0.035, 0.72]],
        GOLD,
        { sides: 8 },
    ).scale(1, 1, 0.7);
    const crown = lathe([[0.064, 0.81], [0.05, 0.88], [0.056, 0.89], [0.025, 0.98], [0, 1.03]], GOLD, { sides: 8 });
    const arm = (hand) => tube([[0.105, 0.65, 0], [0.155, 0.52, 0], hand], 0.026, GOLD, { sides: 5 });
    const spear = group(
        post(0.011, 0.9, GOLD),
        lathe([[0, 0], [0.045, 0.05], [0, 0.16]], GOLD, { sides: 4 }).up(0.87),
    ).move(-0.17, 0, -0.07);
    const necklace = tube(
        times(7, (step) => [(step - 3) * 0.026, 0.45 + 0.024 * (step - 3) ** 2, -0.078]),
        0.014,
        '#FF7A3C',
        { sides: 3 },
    );
    const gilded = group(
        body,
        sphere(0.058, GOLD, { sides: 8, rings: 5 }).up(0.77),
        crown,
        arm([0.1, 0.42, -0.05]),
        arm([0.16, 0.6, -0.07]).flip('x'),
        spear,
    );
    return group(
        cylinder(0.16, 0.1, '#FFF3DC', { sides: 8 }),
        group(gilded.smooth(70).gradient('#FFB81F', '#FFE066'), necklace).up(0.1),
    );
}

function batuCaves(chance) {
    const rainbow = ['#F4413F', '#FF8A2B', '#FFD23C', '#4FCB55', '#2FB5E8', '#6C6CF0', '#E86BD0'];
    const crag = (x, z, radius, height) => {
        const profile = [[1, 0], [0.96, 0.4], [0.84, 0.75], [0.55, 0.95], [0, 1]].map(([out, up]) => [
            out * radius,
            up * height,
        ]);
        const rock = lathe(profile, WHITE, { sides: 8 }).jitter(0.035, x);
        return rock
            .paint((_, [east, up]) =>
                up > 0.45 ? '#35B25F' : mix('#E0D5BE', '#B5AFA6', 0.5 + 0.5 * Math.sin(east * 9)),
            )
            .move(x, 0, z);
    };
    const crags = [[0.1, 0.5, 0.47, 1.42], [-0.45, 0.42, 0.37, 1.12], [0.6, 0.3, 0.32, 0.98]];
    const foliage = crags.map(([x, z, radius, height]) =>
        times(7, (index) => {
            const [dx, dz] = polar(radius * (index ? 0.62 : 0), index * 60);
            return bush(chance, JUNGLE)
                .scale(1.8)
                .move(x + dx, height * (index ? 0.84 : 0.95), z + dz);
        }),
    );
    const tiers = times(4, (index) =>
        box(0.42 - index * 0.09, 0.045, 0.1 - index * 0.012, rainbow[(index * 2 + 4) % 7]).up(0.17 + index * 0.045),
    );
    const rail = beam([0, 0.03, -0.66], [0, 0.7, 0.03], 0.016, WHITE).row(4, [0.133, 0, 0]);
    return {
        Cliffs: crags.map((sizes) => crag(...sizes)),
        Jungle: [
            foliage,
            palm(chance, true, 0.42).move(0.7, 0, -0.2),
            roundTree(chance, false, JUNGLE).scale(0.8).move(-0.78, 0, 0.02),
        ],
        Cave: group(
            box(0.46, 0.42, 0.3, '#D6CCB8', { top: [0.36, 0.3] }),
            archPanel(0.3, 0.36, '#3A2F55', 6).move(0, 0, -0.15 - LIFT),
            archPanel(0.1, 0.14, GOLD).move(0, 0, -0.15 - 2 * LIFT),
        ).move(0.14, 0.68, 0.19),
        Stairs: group(
            stairs(0.4, 0.68, 0.72, 21, (step) => rainbow[Math.floor(step / 1.5) % 7]).move(0, 0, -0.66),
            rail,
        ).move(0.14, 0, 0),
        Gateway: group(box(0.04, 0.17, 0.05, '#FFF3DC').row(2, [0.36, 0, 0]), tiers, finial(0.09).up(0.35)).move(
            0.14,
            0,
            -0.76,
        ),
        Statue: murugan().scale(1.08).move(-0.42, 0, -0.46),
    };
}

export const landmarks = {
    petronas_towers: petronasTowers,
    sultan_abdul_samad: sultanAbdulSamad,
    thean_hou_temple: theanHouTemple,
    kl_tower: klTower,
    batu_caves: batuCaves,
};
