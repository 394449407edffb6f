import { box, cylinder, group, lighten, mansardRoof, panel, times } from '#kit';
import { archPanel, awning, finial, LIFT, onFaces, onWalls, spread, walls } from '../_scenery/building_parts.mjs';
import { BRIGHT, post, stripedCone } from '../_scenery/props.mjs';

const STONES = ['#FFF0D2', '#FFE6BE', '#FFF6E4', '#FBE0C0', '#FFD9D2', '#FFF0D2', '#FFEBAE'];
const SLATES = ['#6079BE', '#6F8ACB', '#556AAC', '#7C93C9', '#6079BE', '#5FA9B5', '#E08A6D'];
const SHOPS = ['#E8483C', '#1FA58F', '#2F7FDB', '#F0629F', '#F59A23'];
const GLASS = '#5B9BDD';
const STOREY = 0.165;
const BAY = 0.165;
const DEPTH = 0.46;
const ROOF = 0.2;

/** A town house under a mansard roof, with a shop below. */
export function house(chance, isNear) {
    const width = BAY * chance.int(isNear ? 3 : 4, isNear ? 4 : 5) + 0.04;
    const storeys = chance.pick(isNear ? [1, 2, 2, 2, 3] : [2, 2, 3]);
    const height = (storeys + 1) * STOREY + 0.04;
    const [stone, slate, shop] = [STONES, SLATES, SHOPS].map(chance.pick);
    const facade = (length, isFront) => [
        spread(panel(0.07, 0.1, GLASS), length - 0.04, isFront || isNear ? BAY : 0.22)
            .repeat(storeys, [0, STOREY, 0])
            .up(STOREY * 1.6),
        isNear && panel(length - 0.05, 0.025, '#46527E').move(0, STOREY * 1.3, -LIFT),
        (isFront || isNear) && panel(length - 0.08, 0.13, shop).up(0.065),
        (isFront || isNear) && spread(panel(0.09, 0.07, '#FFE9A6'), length - 0.12, BAY).move(0, 0.06, -LIFT),
    ];
    return group(
        walls(width, height, DEPTH, stone),
        onWalls(width, DEPTH, facade),
        isNear && awning(width - 0.06, shop, 7, 0.08).move(0, 0.175, -DEPTH / 2),
        isNear && box(width + 0.03, 0.02, DEPTH + 0.03, '#FFFBF0').up(height - 0.02),
        roof(width, slate, stone, isNear, chance).up(height),
    );
}

function roof(width, slate, stone, isNear, chance) {
    const window = panel(0.045, 0.06, GLASS).move(0, 0.045, -0.035 - LIFT);
    const dormer = isNear
        ? group(box(0.075, 0.095, 0.07, '#FFFBF0'), window)
        : panel(0.06, 0.08, '#EAF2FF').move(0, 0.06, -0.04);
    const pots =
        isNear &&
        post(0.016, 0.04, '#E8683F')
            .up(ROOF + 0.05)
            .row(2, [0, 0, 0.06]);
    const chimney = group(box(0.05, 0.12, 0.13, isNear ? stone : '#E88A5F').up(ROOF - 0.07), pots);
    return group(
        mansardRoof(width, ROOF, DEPTH, slate).paint((_, [, up]) => (up > 0.8 ? lighten(slate, 0.2) : slate)),
        spread(dormer, width - 0.14, BAY + 0.02).move(0, 0.015, -DEPTH / 2 + 0.04),
        chimney.move(chance.pick([-1, 1]) * (width / 2 - 0.11), 0, 0),
    );
}

export function carousel() {
    const horse = (index) =>
        group(box(0.085, 0.04, 0.03, BRIGHT[index]), box(0.03, 0.05, 0.026, '#FFFFFF').move(0.04, 0.02, 0));
    const ride = (index) =>
        group(post(0.006, 0.24, '#FFC533'), horse(index).up(0.08))
            .move(0, 0, -0.25)
            .turnY(index * 60);
    return group(
        cylinder(0.33, 0.04, '#FFF0D2'),
        cylinder(0.08, 0.26, '#19B5A5', { sides: 6 }),
        times(6, ride),
        cylinder(0.3, 0.04, '#FFC533', { caps: false }).up(0.24),
        stripedCone(0.3, 0.16, ['#FF6FAE', '#FFFFFF'], 12).turnY(15).up(0.28),
        finial(0.14).up(0.42),
    );
}

/** The red windmill at the foot of Montmartre. */
export function windmill() {
    const sail = group(box(0.02, 0.36, 0.012, '#FFF0D2'), box(0.08, 0.25, 0.008, '#FF8A6B').move(0.05, 0.1, 0));
    const tower = [
        cylinder(0.16, 0.36, '#E8382F', { sides: 8, top: 0.125 }),
        cylinder(0.16, 0.17, '#A82626', { sides: 8, top: 0 }).up(0.36),
    ];
    return group(
        box(0.74, 0.26, 0.44, '#D9322C'),
        onWalls(0.74, 0.44, (length) => spread(archPanel(0.09, 0.15, '#FFE070'), length - 0.06, 0.15)),
        box(0.78, 0.03, 0.48, '#FFF0D2').up(0.26),
        group(tower, onFaces(archPanel(0.04, 0.08, '#FFE070'), 0.155, 8).up(0.06)).up(0.29),
        sail.repeat(4, (shape, index) => shape.turnZ(index * 90 + 30)).move(0, 0.68, -0.19),
    );
}
