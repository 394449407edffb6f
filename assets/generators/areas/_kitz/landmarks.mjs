// Each landmark gives its parts by name, in the order in which they rise.
import { beam, box, cone, cylinder, group, lathe, mix, panel, pyramid, shift, times, torus } from '#kit';
import { archPanel, block, clockFace, cross, finial } from '../_scenery/building_parts.mjs';
import { flag, LIFT, onionDome, onWalls } from '../_scenery/building_parts.mjs';
import { pointedPanel, roundPanel, spread } from '../_scenery/building_parts.mjs';
import { band } from '../_scenery/ground.mjs';
import { between } from '../_scenery/paths.mjs';
import { snowyFir } from '../_scenery/plants.mjs';
import { garland, person, streetLamp } from '../_scenery/props.mjs';
import { gondola, LAMPLIGHT, pylon, shutteredWindow, skier } from './buildings.mjs';
import { slalomFlag, SNOW, snowyRoof, TIMBER } from './buildings.mjs';

const RED = '#E8302F';
const AUSTRIA = [RED, '#FFFFFF', RED];
const SHINGLE = '#8A5548';
const STONE = '#D9C7AE';
const OPENING = '#4A3F66';

const fir = (chance, size, x, y, z) => snowyFir(chance, true).scale(size).move(x, y, z);

function vorderstadt(chance) {
    const townHouse = (paint, shutters, storeys) => {
        const [width, depth, height] = [0.31, 0.36, 0.2 + storeys * 0.13];
        const facade = (length) => [
            spread(shutteredWindow(shutters), length - 0.03, 0.14)
                .repeat(storeys, [0, 0.13, 0])
                .up(0.25),
            spread(archPanel(0.085, 0.13, LAMPLIGHT, 3), length - 0.03, 0.14),
            panel(length, 0.016, '#FFFFFF').up(0.17),
        ];
        const attic = roundPanel(0.025, '#FFFFFF', 6).move(0, height + 0.04, -depth / 2 - LIFT);
        return group(
            block(width, height, depth, paint),
            onWalls(width, depth, facade),
            snowyRoof(width, 0.12, depth, paint, { eaves: 0.035, boards: SHINGLE }).up(height),
            attic,
        );
    };
    const gate = group(
        block(0.34, 0.82, 0.32, '#FFF3DC'),
        onWalls(0.34, 0.32, () => [
            archPanel(0.19, 0.25, STONE, 6),
            archPanel(0.14, 0.22, OPENING, 6).move(0, 0, -LIFT),
            shutteredWindow(RED).row(2, [0.15, 0, 0]).up(0.42),
            clockFace(0.075).up(0.66),
        ]),
        box(0.42, 0.1, 0.4, SHINGLE, { top: [0.3, 0.26] }).up(0.82),
        box(0.3, 0.16, 0.26, SNOW, { top: [0.14, 0] }).up(0.92),
        flag(AUSTRIA, 0.22, { lying: true }).up(1.06),
    );
    const bunting = garland(1, 11, (index) => cone(0.028, 0.05, index % 2 ? '#FFFFFF' : RED, { sides: 3 }).turnX(180));
    return {
        Street: [
            cylinder(0.8, 0.012, '#B9A9B5', { sides: 20 }),
            times(5, (index) => person(chance).move(index * 0.17 - 0.34, 0.012, chance.range(-0.5, -0.1))),
        ],
        WestHouses: [
            townHouse('#FFD23F', '#1F9460', 3).turnY(-10).move(-0.335, 0, 0.3),
            townHouse('#FF7F73', '#FFFFFF', 2).turnY(-36).move(-0.62, 0, 0.1),
        ],
        EastHouses: [
            townHouse('#6FD6A0', '#FFFFFF', 3).turnY(10).move(0.335, 0, 0.3),
            townHouse('#6FB5FF', '#FFFFFF', 2).turnY(36).move(0.62, 0, 0.1),
        ],
        JochbergGate: gate.move(0, 0, 0.36),
        Lights: [
            bunting.move(-0.5, 0.34, -0.38),
            streetLamp().scale(1.25).move(0.5, 0, -0.38).mirror('x'),
            fir(chance, 0.5, 0.3, 0, -0.62).mirror('x'),
        ],
    };
}

function nave(width, height, depth, paint, rise) {
    const windows = (length, isFront) =>
        isFront
            ? [pointedPanel(0.11, 0.17, TIMBER), roundPanel(0.04, '#6BBEFF', 8).up(height - 0.04)]
            : spread(pointedPanel(0.06, height * 0.55, LAMPLIGHT), length - 0.06, 0.17).up(height * 0.25);
    return group(
        block(width, height, depth, paint),
        onWalls(width, depth, windows),
        snowyRoof(width, rise, depth, paint, { eaves: 0.035, boards: SHINGLE }).up(height),
    );
}

function stCatherines(chance) {
    const plaster = '#FFF1D6';
    const atTower = (...shapes) => group(shapes).move(-0.2, 0, -0.2);
    const quoins = box(0.045, 0.04, 0.045, '#D9A87A').repeat(8, [0, 0.1, 0]).move(0.103, 0.05, 0.103).mirror('xz');
    return {
        Churchyard: [
            cylinder(0.58, 0.015, SNOW, { sides: 16 }),
            box(0.14, 0.02, 0.28, '#B9A9B5').move(0.12, 0, -0.42),
            fir(chance, 0.6, 0.42, 0, -0.24),
            fir(chance, 0.75, -0.36, 0, 0.25),
        ],
        Nave: [
            nave(0.4, 0.4, 0.66, plaster, 0.3).move(0.12, 0, 0.05),
            box(0.05, 0.26, 0.04, STONE).row(3, [0, 0, 0.2]).move(0.335, 0, 0.05),
        ],
        Tower: atTower(
            block(0.24, 0.86, 0.24, plaster),
            quoins,
            onWalls(0.24, 0.24, () => [
                clockFace(0.075).up(0.72),
                pointedPanel(0.04, 0.1, OPENING).repeat(2, [0, 0.22, 0]).up(0.2),
            ]),
        ),
        Belfry: atTower(
            group(
                box(0.27, 0.02, 0.27, STONE),
                block(0.24, 0.18, 0.24, plaster),
                onWalls(0.24, 0.24, () => pointedPanel(0.05, 0.12, OPENING).row(2, [0.09, 0, 0]).up(0.04)),
                box(0.24, 0.15, 0.24, plaster, { top: [0, 0.24] })
                    .up(0.18)
                    .repeat(2, (gable, index) => gable.turnY(index * 90)),
            ).up(0.86),
        ),
        Spire: atTower(
            lathe([[0.15, 1.06], [0.085, 1.24], [0, 1.78]], '#B8483A', { sides: 8 }).gradient('#9A3F38', '#E06A4A'),
            cross(0.11).up(1.75),
        ),
    };
}

function churchOfOurLady(chance) {
    const [ochre, white, terrace] = ['#FFDD85', '#FFF9EC', 0.07];
    const onTerrace = (x, z, ...shapes) => group(shapes).move(x, terrace, z);
    const greatTower = [
        block(0.32, 0.92, 0.32, STONE),
        box(0.335, 0.018, 0.335, white).repeat(3, [0, 0.3, 0]).up(0.3),
        onWalls(0.32, 0.32, () => [
            pointedPanel(0.11, 0.2, OPENING).up(0.66),
            clockFace(0.08).up(0.46),
            pointedPanel(0.04, 0.1, OPENING).up(0.12),
        ]),
    ];
    const cupola = [
        onionDome(0.125, 0.2, SHINGLE).gradient('#7A4538', '#B8735A'),
        cylinder(0.04, 0.09, white, { sides: 6 }).up(0.14),
        onionDome(0.06, 0.12, SHINGLE, 8).up(0.22),
        cross(0.09).up(0.32),
    ];
    return {
        Churchyard: [
            cylinder(0.72, terrace - 0.01, '#B9A9B5', { sides: 16 }),
            cylinder(0.69, terrace, SNOW, { sides: 16 }),
            fir(chance, 0.55, 0, terrace, -0.55),
            fir(chance, 0.7, -0.02, terrace, 0.52),
        ],
        StAndrews: onTerrace(-0.3, 0.12, nave(0.42, 0.36, 0.6, ochre, 0.28)),
        SlenderTower: onTerrace(
            -0.3,
            -0.26,
            block(0.19, 0.76, 0.19, white),
            box(0.22, 0.02, 0.22, ochre).repeat(2, [0, 0.24, 0]).up(0.51),
            onWalls(0.19, 0.19, () => [
                archPanel(0.06, 0.13, OPENING).up(0.57),
                clockFace(0.055).up(0.4),
                archPanel(0.09, 0.15, TIMBER),
            ]),
            group(cupola).up(0.77),
        ),
        OurLady: onTerrace(0.3, 0.2, nave(0.3, 0.3, 0.44, white, 0.2)),
        GreatTower: onTerrace(0.3, -0.16, greatTower),
        Roof: onTerrace(
            0.3,
            -0.16,
            group(
                box(0.39, 0.14, 0.39, '#A8503C', { top: [0.22, 0.22] }),
                pyramid(0.22, 0.2, 0.22, SNOW).up(0.14),
                finial(0.16).up(0.31),
            ).up(0.92),
        ),
    };
}

/** Snow with rock showing on its steepest faces. */
function crag(profile, sides, seed) {
    const shade = ([, y], [east, up]) =>
        up < 0.5 && y > 0.05 && Math.sin(east * 14) > -0.3 ? mix('#8E9AC4', '#B4BEDD', up * 2) : SNOW;
    return lathe(profile, SNOW, { sides }).jitter(0.03, seed).paint(shade);
}

function hahnenkammCableCar(chance) {
    const [valley, summit] = [[-0.5, 0.3, -0.16], [0.5, 0.86, -0.06]];
    const heading = 84;
    const onCable = (share, side) => shift([between(valley, summit, share)], 0, 0, -0.1 * side)[0];
    const board = group(panel(0.3, 0.06, RED), spread(panel(0.018, 0.03, '#FFFFFF'), 0.26, 0.032).move(0, 0, -LIFT));
    const station = group(
        block(0.42, 0.42, 0.36, '#FFF3DC'),
        onWalls(0.42, 0.36, (length, isFront) =>
            isFront
                ? [board.up(0.37), archPanel(0.12, 0.15, TIMBER), shutteredWindow(RED).row(3, [0.13, 0, 0]).up(0.25)]
                : archPanel(0.28, 0.38, OPENING).up(0.02),
        ),
        snowyRoof(0.42, 0.14, 0.36, TIMBER, { boards: RED }).up(0.42),
    );
    const [x, y, z] = onCable(0.55, 0);
    const cabin = (share, side) =>
        gondola()
            .scale(1.15)
            .turnY(heading)
            .move(...onCable(share, side));
    return {
        Mountain: [
            cylinder(0.78, 0.015, SNOW, { sides: 18 }),
            crag([[0.3, 0], [0.24, 0.35], [0.2, 0.66]], 8, 1).move(0.53, 0, 0),
            crag([[0.42, 0], [0.24, 0.42], [0, 0.86]], 8, 2).move(0.08, 0, 0.36),
        ],
        ValleyStation: station.scale(0.85).move(-0.54, 0, -0.16),
        SummitStation: group(station.scale(0.68), flag(AUSTRIA, 0.2, { lying: true }).up(0.38)).move(0.54, 0.65, -0.04),
        Cables: [
            [-1, 1].map((side) => beam(onCable(0, side), onCable(1, side), 0.012, '#35456E')),
            pylon(y, 0.1).turnY(heading).move(x, 0, z),
        ],
        Gondolas: [cabin(0.36, 1), cabin(0.7, 1)],
        Slopes: [
            fir(chance, 0.5, 0.5, 0, -0.42),
            fir(chance, 0.7, -0.46, 0, 0.34),
            skier(chance).turnY(120).move(0.12, 0.01, -0.52),
            skier(chance).turnY(200).move(-0.14, 0.01, -0.6),
        ],
    };
}

function streif(chance) {
    const course = times(15, (step) => {
        const way = step / 14;
        return [0.24 * Math.sin(way * 6.9) * (1 - way * 0.45), 0.02 + 1.2 * way ** 1.3, -0.72 + way * 1.08];
    });
    const edge = (offset, drop = 0) =>
        course.map(([x, y, z], step) => [x + offset * (1 - step / 36), Math.max(0, y - drop), z]);
    const fence = (offset) =>
        group(
            band(
                edge(offset).map(([x, y, z]) => [x, y + 0.07, z]),
                edge(offset),
                '#FF6A3C',
            ),
            band(
                edge(offset),
                edge(offset).map(([x, y, z]) => [x, y + 0.07, z]),
                '#FF6A3C',
            ),
        );
    const startHouse = group(
        block(0.28, 0.2, 0.22, TIMBER),
        archPanel(0.12, 0.15, OPENING).move(0, 0, -0.11 - LIFT),
        snowyRoof(0.28, 0.09, 0.22, RED, { eaves: 0.04, boards: RED }).up(0.2),
        flag(AUSTRIA, 0.2, { lying: true }).up(0.32),
    );
    const chequers = times(16, (index) =>
        panel(0.045, 0.04, (index + Math.floor(index / 8)) % 2 ? '#22305C' : '#FFFFFF').move(
            ((index % 8) - 3.5) * 0.045,
            Math.floor(index / 8) * 0.04,
            -0.05,
        ),
    );
    const fans = times(6, (index) =>
        person(chance).move(0.42 + (index % 3) * 0.09, 0.01, -0.72 + Math.floor(index / 3) * 0.1 + (index % 3) * 0.05),
    );
    return {
        Mountain: [
            cylinder(0.97, 0.012, SNOW, { sides: 20 }),
            crag([[0.42, 0], [0.33, 0.5], [0.24, 0.95], [0.2, 1.2]], 9, 3).move(0.06, 0, 0.53),
            crag([[0.42, 0], [0.26, 0.45], [0, 0.9]], 7, 4).move(-0.52, 0, 0.3),
            crag([[0.38, 0], [0.22, 0.4], [0, 0.76]], 7, 5).move(0.58, 0, 0.26),
            band(edge(-0.62, 1.3), edge(-0.2), '#E4EFFD'),
            band(edge(0.2), edge(0.62, 1.3), '#E4EFFD'),
        ],
        Course: [
            band(edge(-0.2), edge(0.2), '#FFFFFF'),
            [-0.13, 0.13].map((offset) => band(edge(offset - 0.012), edge(offset + 0.012), '#4FA8F5').up(0.006)),
            fence(-0.2),
            fence(0.2),
        ],
        Gates: [
            [3, 6, 9, 12].map((step, index) =>
                slalomFlag(index % 2 ? '#2F7FF0' : RED)
                    .move(index % 2 ? 0.07 : -0.07, 0, 0)
                    .move(...course[step]),
            ),
            skier(chance)
                .scale(1.3)
                .turnX(30)
                .turnY(170)
                .move(...course[7])
                .move(-0.04, 0.03, 0),
        ],
        StartHouse: startHouse.move(0.08, 1.19, 0.49),
        Finish: group(
            torus(0.29, 0.04, RED, { degrees: 180, steps: 10 }).turnX(-90).smooth(70),
            group(chequers).up(0.27),
        ).move(0, 0, -0.78),
        Crowd: [group(fans).mirror('x'), fir(chance, 0.7, -0.76, 0, -0.2), fir(chance, 0.62, 0.78, 0, -0.22)],
    };
}

export const landmarks = {
    vorderstadt,
    st_catherines: stCatherines,
    hahnenkamm_cable_car: hahnenkammCableCar,
    church_of_our_lady: churchOfOurLady,
    streif,
};
