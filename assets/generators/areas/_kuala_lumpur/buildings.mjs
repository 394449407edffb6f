import { box, cone, cylinder, gableRoof, group, lathe, panel } from '#kit';
import { archPanel, awning, block, finial, LIFT, onFaces } from '../_scenery/building_parts.mjs';
import { onionDome, onWalls, spread, stairs, upright, walls } from '../_scenery/building_parts.mjs';
import { BRIGHT, post } from '../_scenery/props.mjs';

const PAINTS = ['#FFD54F', '#6FDCC8', '#FF9DB8', '#8CC8FF', '#FFB277', '#C5A8FF', '#FFF6E8'];
const ROOF_TILES = ['#E8693F', '#D9573C', '#F08650', '#F5A25A', '#35B0A8', '#5F8FDB'];
const SHUTTERS = ['#1F7F86', '#2F5FB8', '#9A3F5C'];

/** A narrow house with its shop below, shutters above and a gable to the street. */
export function shophouse(chance, isNear) {
    const [width, depth, storeys] = [isNear ? 0.34 : 0.46, 0.44, chance.int(1, 2)];
    const [paint, shutter] = [PAINTS, SHUTTERS].map(chance.pick);
    const height = 0.22 + storeys * 0.16;
    const window = isNear
        ? group(panel(0.085, 0.125, '#FFFFFF').up(0.055), archPanel(0.06, 0.11, shutter, 3).move(0, 0, -LIFT))
        : panel(0.06, 0.1, shutter).up(0.05);
    const facade = (length, isFront) => [
        spread(window, length - 0.04, isFront ? 0.14 : 0.2)
            .repeat(storeys, [0, 0.16, 0])
            .up(0.23),
        panel(length - 0.1, 0.13, '#5A4668').up(0.065),
    ];
    const gable = upright(
        [[-0.5, 0], [0.5, 0], [0.5, 0.05], [0.22, 0.07], [0.14, 0.14], [-0.14, 0.14], [-0.22, 0.07], [-0.5, 0.05]],
        paint,
    );
    return group(
        walls(width, height, depth, paint),
        onWalls(width, depth, facade),
        gableRoof(width, 0.15, depth, chance.pick(ROOF_TILES)).up(height),
        isNear && [
            gable.scale(width, 1, 1).move(0, height, -depth / 2),
            awning(width - 0.04, chance.pick(BRIGHT), 3, 0.09).move(0, 0.19, -depth / 2),
        ],
    );
}

/** A timber village house on stilts. */
export function kampungHouse(chance) {
    const timber = chance.pick(['#D99A5B', '#C27F49', '#7FCDB8', '#F2C46B']);
    const roof = chance.pick(['#E8793F', '#3FB0C0', '#F2B544', '#E8604F']);
    return group(
        post(0.016, 0.1, '#7A4C30').move(0.2, 0, 0.12).mirror('xz'),
        group(
            walls(0.46, 0.21, 0.3, timber),
            onWalls(0.46, 0.3, (length) => spread(panel(0.07, 0.09, '#FFF1C9'), length - 0.04, 0.14).up(0.08)),
        ).up(0.09),
        box(0.52, 0.05, 0.35, roof, { top: [0.34, 0.24] }).up(0.29),
        gableRoof(0.28, 0.18, 0.34, roof).turnY(90).up(0.34),
        upright([[-0.12, 0], [0.12, 0], [0, 0.13]], '#FFF1C9').move(0, 0.35, -0.14 - LIFT),
        stairs(0.12, 0.09, 0.12, 2, () => '#FFF1C9').move(0, 0, -0.27),
    );
}

export function lantern(color = '#F4382F') {
    return lathe([[0.012, -0.055], [0.034, -0.028], [0.012, 0]], color, { sides: 5 }).smooth(100);
}

export function mosque() {
    const minaret = group(
        cylinder(0.04, 0.52, '#FFFFFF', { sides: 6 }),
        cylinder(0.043, 0.05, '#F08C7A', { sides: 6, caps: false }).repeat(4, [0, 0.11, 0]).up(0.05),
        cylinder(0.065, 0.02, '#FFFFFF', { sides: 6 }).up(0.5),
        onionDome(0.052, 0.13, '#FFC533', 6).up(0.52),
    );
    return group(
        box(0.86, 0.015, 0.6, '#FFF6E8'),
        block(0.56, 0.2, 0.36, '#F5A08C'),
        onWalls(0.56, 0.36, (length) => spread(archPanel(0.07, 0.14, '#FFFFFF'), length - 0.04, 0.11).up(0.02)),
        box(0.6, 0.025, 0.4, '#FFFFFF').up(0.2),
        group(onionDome(0.14, 0.28, '#FFFFFF'), finial(0.1).up(0.26)).up(0.22),
        onionDome(0.075, 0.15, '#FFFFFF', 8).move(0.2, 0.22, -0.06).mirror('x'),
        minaret.move(0.37, 0, -0.2).mirror('x'),
    );
}

export function gazebo() {
    const rail = onFaces(panel(0.12, 0.04, '#FFFFFF').up(0.05), 0.14, 6);
    return group(
        cylinder(0.16, 0.03, '#FFF6E8', { sides: 6 }),
        post(0.012, 0.18, '#D9362C').around(6, 0.125),
        rail,
        cone(0.2, 0.13, '#F08650', { sides: 6 }).up(0.17),
        finial(0.08).up(0.28),
    );
}
