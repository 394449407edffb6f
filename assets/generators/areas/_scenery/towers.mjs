import { box, cylinder, darken, disc, group, lighten, panel, pyramid } from '#kit';
import { finial, onFaces, onWalls, spread } from './building_parts.mjs';

const FLOOR = 0.15;

function shaft(width, depth, height, glass, frame, isRibbed) {
    const floors = Math.floor(height / FLOOR);
    const lines = (length) =>
        isRibbed
            ? spread(panel(0.03, height, frame), length, 0.13).up(height / 2)
            : panel(length, 0.045, frame)
                  .repeat(floors, [0, height / floors, 0])
                  .up(height / floors - 0.023);
    const body = box(width, height, depth).gradient(darken(glass, 0.08), lighten(glass, 0.3));
    const roof = [
        box(width + 0.02, 0.03, depth + 0.02, frame),
        panel(width - 0.07, depth - 0.07, darken(frame, 0.14))
            .turnX(90)
            .up(0.033),
    ];
    return group(body, onWalls(width, depth, lines), group(roof).up(height));
}

function roundTower(radius, height, glass, frame) {
    const sides = 10;
    return group(
        cylinder(radius, height, glass, { sides }).gradient(glass, lighten(glass, 0.3)),
        onFaces(panel(0.035, height, frame).up(height / 2), radius, sides),
        cylinder(radius + 0.015, 0.05, frame, { sides }).up(height),
        cylinder(radius * 0.65, 0.16, lighten(glass, 0.3), { sides }).up(height),
        finial(0.3, frame).up(height + 0.15),
    );
}

function helipad() {
    const letter = [panel(0.025, 0.14, '#FFFFFF').row(2, [0.08, 0, 0]), panel(0.08, 0.025, '#FFFFFF')];
    return group(disc(0.15, '#F4665A', { sides: 10 }), group(letter).turnX(90).up(0.003)).up(0.006);
}

/** An office tower of about this height, in one of several builds. */
export function skyscraper(chance, height, glasses) {
    const [glass, frame] = [chance.pick(glasses), chance.pick(['#FFFFFF', '#FFF1DC', '#E6F0FF'])];
    if (chance.chance(0.2)) return roundTower(chance.range(0.26, 0.32), height, glass, frame);
    const [width, depth, isRibbed] = [chance.range(0.5, 0.66), chance.range(0.46, 0.56), chance.chance(0.5)];
    const tops = [
        helipad,
        () => group(box(0.2, 0.08, 0.16, frame).move(-0.07, 0, 0.05), box(0.1, 0.05, 0.1, glass).move(0.13, 0, -0.08)),
        () => group(pyramid(width - 0.1, 0.3, depth - 0.1, lighten(glass, 0.2)), finial(0.2).up(0.26)),
        () => group(shaft(width * 0.62, depth * 0.62, 0.32, glass, frame, isRibbed), finial(0.28, '#F4513F').up(0.34)),
    ];
    return group(
        shaft(width, depth, height, glass, frame, isRibbed),
        chance
            .pick(tops)()
            .up(height + 0.03),
    );
}

/** A row of towers along X, for the back of a picture. */
export function skyline(chance, from, to, glasses) {
    const towers = [];
    for (let x = from; x < to; x += chance.range(0.5, 0.85))
        towers.push(
            skyscraper(
                chance,
                chance.range(0.9, 1.8),
                glasses.map((glass) => lighten(glass, 0.4)),
            )
                .scale(0.8)
                .move(x, 0, -1),
        );
    return group(towers);
}
