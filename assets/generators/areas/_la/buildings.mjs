import { box, darken, disc, gableRoof, group, panel, polygon, rectangle, star, times, torus, wedge } from '#kit';
import { archPanel, awning, block, LIFT, onWalls, spread, upright, walls } from '../_scenery/building_parts.mjs';
import { flat, LAYER } from '../_scenery/ground.mjs';
import { BRIGHT, parasol, person, post } from '../_scenery/props.mjs';

const PASTELS = ['#FFB8CE', '#9FE8DA', '#FFE28A', '#FFC49A', '#B9DDFF', '#D9C4FF', '#FFF6E8'];
const STUCCO = ['#FFF8EA', '#FFEBCB', '#FFE0D0', '#FFFFFF'];
const ROOF_TILES = ['#EE7B4D', '#E3663F', '#F59560'];
const GLASS = '#3F9BDB';
const POOL = '#45D3F2';

function pool(width, depth) {
    return group(flat(width + 0.08, depth + 0.08, '#FFFFFF').up(LAYER.road), flat(width, depth, POOL).up(LAYER.paint));
}

/** A low Spanish house under red tiles; some have a wing, some a pool. */
export function villa(chance, isNear) {
    const [stucco, tiles] = [STUCCO, ROOF_TILES].map(chance.pick);
    const wing = (width, height, depth) => {
        const opening = isNear ? archPanel(0.06, 0.11, GLASS, 3) : panel(0.06, 0.1, GLASS).up(0.05);
        const storeys = Math.round(height / 0.19);
        return group(
            walls(width, height + 0.15, depth, stucco).up(-0.15),
            onWalls(width, depth, (length) =>
                spread(opening, length - 0.04, 0.15)
                    .repeat(storeys, [0, 0.16, 0])
                    .up(0.03),
            ),
            gableRoof(width + 0.07, 0.11, depth + 0.07, tiles, { hip: depth / 2 }).up(height),
        );
    };
    const width = chance.range(0.48, 0.62);
    const beside = chance.chance(0.5) ? wing(0.27, 0.2, 0.24) : pool(0.26, 0.15).move(0, 0, -0.05);
    return group(
        wing(width, chance.pick([0.22, 0.36]), 0.34),
        beside.move(chance.pick([-1, 1]) * (width / 2 - 0.15), 0, -0.25),
    );
}

/** A pastel shop or hotel with a stepped front. */
export function shop(chance, isNear) {
    const [width, depth, storeys] = [chance.range(0.44, 0.62), 0.42, chance.int(1, 2)];
    const [paint, trim] = [PASTELS, BRIGHT].map(chance.pick);
    const height = 0.22 + storeys * 0.15;
    const facade = (length) => [
        panel(length - 0.1, 0.11, GLASS).up(0.065),
        spread(panel(0.09, 0.07, GLASS), length - 0.06, 0.15)
            .repeat(storeys, [0, 0.15, 0])
            .up(0.27),
        panel(length, 0.025, '#FFFFFF').up(height - 0.03),
    ];
    const sign = group(
        box(0.24, 0.11, 0.03, trim),
        upright(star(0.045, 0.02), '#FFFFFF').move(0, 0.055, -0.015 - LIFT),
    );
    const roofTop = chance.chance(0.4) ? pool(width - 0.26, 0.13) : box(0.12, 0.05, 0.1, '#FFFFFF').move(0.08, 0, 0.06);
    return group(
        block(width, height, depth, paint),
        onWalls(width, depth, facade),
        group(flat(width - 0.06, depth - 0.06, darken(paint, 0.1)).up(0.003), roofTop).up(height),
        isNear && [
            awning(width - 0.08, trim, 5, 0.08).move(0, 0.18, -depth / 2),
            sign.move(0, height - 0.01, -depth / 2 + 0.01),
        ],
    );
}

export function doughnutStand() {
    const sprinkle = (index) =>
        panel(0.04, 0.014, BRIGHT[(index % 5) + 1])
            .turnZ(index * 50)
            .move(0.15, 0, -0.095)
            .turnZ(index * 36);
    const ring = (color, thickness) => torus(0.15, thickness, color, { steps: 12 }).smooth(80).turnX(90);
    const doughnut = group(ring('#E9A85C', 0.08), ring('#FF8FC0', 0.074).move(0, 0, -0.025), times(10, sprinkle));
    return group(
        block(0.46, 0.2, 0.32, '#FFF8EA'),
        onWalls(0.46, 0.32, (length) => panel(length - 0.08, 0.09, GLASS).up(0.1)),
        box(0.54, 0.03, 0.4, '#19B5A5').up(0.2),
        doughnut.turnX(15).up(0.44),
    );
}

export function lifeguardTower(color) {
    return group(
        post(0.012, 0.12, '#FFFFFF').move(0.09, 0, 0.09).mirror('xz'),
        box(0.26, 0.02, 0.26, '#FFFFFF').up(0.11),
        group(
            box(0.18, 0.13, 0.17, color),
            onWalls(0.18, 0.17, () => panel(0.12, 0.05, '#27508F').up(0.08)),
        ).up(0.13),
        gableRoof(0.24, 0.04, 0.23, darken(color, 0.12), { hip: 0.08 }).up(0.26),
        wedge(0.08, 0.12, 0.2, '#FFFFFF').move(0, 0, -0.23),
    );
}

export function surfboard(color) {
    const half = [[0.02, -0.13], [0.04, -0.04], [0.035, 0.06], [0, 0.14]];
    return group(polygon([...half, [0, -0.13]], color).mirror('x'), flat(0.014, 0.24, '#FFFFFF').up(0.002));
}

export function sunbather(chance) {
    const towel = group(
        flat(0.1, 0.19, chance.pick(BRIGHT)),
        flat(0.1, 0.025, '#FFFFFF').row(2, [0, 0, 0.12]).up(0.002),
    );
    const lying = person(chance).turnX(90).move(0, 0.015, -0.07);
    return group(parasol(chance.pick(BRIGHT)).move(-0.07, 0, 0.08), group(towel, lying).move(0.06, LAYER.road, -0.03));
}

export function basketballCourt(chance) {
    const lines = polygon(rectangle(0.72, 0.42), '#FFFFFF', { holes: [rectangle(0.69, 0.39)] });
    const hoop = group(
        post(0.01, 0.2, '#35456E'),
        box(0.01, 0.07, 0.11, '#FFFFFF').up(0.17),
        box(0.04, 0.008, 0.04, '#F4513F').move(-0.03, 0.18, 0),
    );
    const marks = [
        lines,
        flat(0.015, 0.4, '#FFFFFF'),
        disc(0.07, '#FFC533', { sides: 10 }).up(0.002),
        flat(0.15, 0.14, '#FFC533').move(0.27, 0, 0).mirror('x'),
    ];
    return group(
        flat(0.82, 0.52, '#8E63F0').up(LAYER.road),
        group(marks).up(LAYER.paint),
        hoop.move(0.38, 0, 0).mirror('x'),
        times(3, (index) => person(chance).move(index * 0.17 - 0.2, 0, chance.range(-0.14, 0.14))),
    );
}

export function poolVilla(chance) {
    const storey = (width, depth) =>
        group(
            block(width, 0.15, depth, '#FFFFFF'),
            onWalls(width, depth, (length) => spread(panel(0.11, 0.11, GLASS), length - 0.04, 0.13).up(0.07)),
            box(width + 0.08, 0.025, depth + 0.08, '#FFF1DC').up(0.15),
        );
    const ring = torus(0.035, 0.014, '#FF6FAE', { sides: 4, steps: 8 }).move(0.1, 0.02, -0.3);
    return group(
        storey(0.7, 0.28),
        storey(0.4, 0.24).move(-0.12, 0.175, 0.02),
        pool(0.46, 0.22).move(0.06, 0, -0.33),
        ring,
        parasol(chance.pick(BRIGHT)).move(-0.32, 0, -0.34),
    );
}
