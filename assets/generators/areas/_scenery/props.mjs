// Small things that bring a street to life.
import { box, cone, cylinder, disc, faces, group, lathe, polar, pyramid, times } from '#kit';
import { awning } from './building_parts.mjs';

export const BRIGHT = ['#F4513F', '#2F92F0', '#FFC533', '#FF6FAE', '#19B5A5', '#8E63F0', '#FF9330'];
const SKINS = ['#FFD2A8', '#E8B083', '#B97A50', '#8A5636'];
const WOOD = '#B97C48';

export const post = (radius, height, color) => cylinder(radius, height, color, { sides: 3, caps: false });

export function person(chance) {
    const body = lathe([[0.018, 0], [0.028, 0.06], [0.008, 0.09]], chance.pick(BRIGHT), { sides: 4, caps: false });
    const head = lathe([[0.01, 0.085], [0.024, 0.108], [0, 0.132]], chance.pick(SKINS), { sides: 4, caps: false });
    return group(body, head).smooth(100);
}

export function streetLamp(color = '#35456E') {
    const lantern = lathe([[0.014, 0.22], [0.032, 0.27]], '#FFE98A', { sides: 4, caps: false });
    return group(post(0.012, 0.22, color), lantern, cone(0.04, 0.035, color, { sides: 4 }).up(0.27));
}

/** Wedges of alternating colours, from a rim of `radius` up to a point. */
export function stripedCone(radius, height, colors, sides = 8) {
    const rim = (index) => {
        const [x, z] = polar(radius, (360 * index) / sides);
        return [x, 0, z];
    };
    return group(times(sides, (at) => faces([[rim(at), [0, height, 0], rim(at + 1)]], colors[at % colors.length])));
}

export function parasol(color) {
    return group(post(0.007, 0.16, '#FFFFFF'), stripedCone(0.115, 0.055, [color, '#FFFFFF']).up(0.15));
}

export function cafeTable(chance) {
    const stool = cylinder(0.022, 0.04, WOOD, { sides: 4 }).move(0.085, 0, -0.04);
    const table = disc(0.055, '#FFFFFF', { sides: 6 }).up(0.065);
    return group(parasol(chance.pick(BRIGHT)), table, stool, person(chance).scale(0.85).move(-0.08, 0, -0.05));
}

export function bench() {
    return group(box(0.17, 0.04, 0.055, WOOD), box(0.17, 0.085, 0.014, WOOD).move(0, 0, 0.03));
}

/** A market stall with its wares, under a striped canopy. */
export function stall(chance) {
    const ware = (index) => pyramid(0.06, 0.04, 0.06, chance.pick(BRIGHT)).move(index * 0.075 - 0.075, 0.07, -0.07);
    const canopy = awning(0.3, chance.pick(BRIGHT), 5, 0.1).mirror('z').move(0, 0.23, 0.03);
    const posts = post(0.008, 0.2, WOOD).move(0.13, 0, 0).mirror('x');
    return group(box(0.26, 0.07, 0.2, WOOD), times(3, ware), posts, canopy);
}

export function fountain(stone = '#F1E6D0') {
    const basin = lathe([[0.25, 0], [0.26, 0.06], [0.22, 0.06], [0.22, 0.03]], stone, { caps: false });
    const bowl = lathe([[0.035, 0.03], [0.03, 0.12], [0.12, 0.16]], stone, { sides: 8, caps: false });
    const jet = lathe([[0.012, 0.16], [0.02, 0.26], [0.055, 0.28], [0, 0.32]], '#E4F8FF', { sides: 6, caps: false });
    const water = [disc(0.23, '#5CC8F5', { sides: 12 }).up(0.04), disc(0.115, '#8FDEFF', { sides: 8 }).up(0.158)];
    return group(basin, bowl, jet, water);
}

export function balloon(colors) {
    const profile = [[0.05, 0.14], [0.17, 0.28], [0.24, 0.42], [0.22, 0.55], [0.13, 0.64], [0, 0.67]];
    const envelope = lathe(profile, '#FFFFFF', { caps: false }).smooth();
    const goreOf = ([x, , z]) => Math.floor((Math.atan2(z, x) * 6) / Math.PI + 12.5) % colors.length;
    const gores = colors.map((color, index) => envelope.filter((middle) => goreOf(middle) === index).color(color));
    return group(box(0.07, 0.055, 0.07, WOOD), post(0.004, 0.1, WOOD).up(0.05).around(4, 0.035), gores);
}

/** A sagging string from the origin to [length, 0, 0], hung with what `make(index)` gives. */
export function garland(length, count, make) {
    const sag = (share) => -length * 0.4 * share * (1 - share);
    return group(
        times(count, (index) => make(index).move((length * (index + 0.5)) / count, sag((index + 0.5) / count), 0)),
    );
}
