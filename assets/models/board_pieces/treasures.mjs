// What stands on tiles: the piles of a landmark's bonus, and a friend's coin, whose two faces take the friend's picture.
import { box, cylinder, decal, group, random, torus } from '#kit';

const chance = random(3);
const COIN = { radius: 0.07, thickness: 0.026 };

const coinFace = (size) => decal('kit/coin', size, size);

function stack(count, x, z) {
    const nudged = (shape, i) => shape.move(chance.range(-0.006, 0.006), i * COIN.thickness, chance.range(-0.006, 0.006));
    const edge = cylinder(COIN.radius, COIN.thickness, 'gold', { sides: 10 }).smooth(50).gradient('gold-dark', 'gold-light');
    return group(edge.repeat(count, nudged), coinFace(COIN.radius * 2).turnX(90).up(count * COIN.thickness + 0.002)).move(x, 0, z);
}

const coins = group(stack(8, 0, 0.07), stack(5, -0.1, -0.03), stack(4, 0.1, -0.02), stack(2, 0, -0.11));

const wad = box(0.27, 0.025, 0.16, 'gold').gradient('gold-dark', 'gold-light');
const ticket = decal('kit/ticket', 0.3, 0.3).up(0.14);
const tickets = group(
    wad.repeat(4, (shape, i) => shape.turnY(i % 2 ? 14 : -12).up(i * 0.025)),
    ticket.repeat(3, (shape, i) => shape.turnZ(24 - i * 24).turnX(38).move((i - 1) * 0.04, 0.1, -0.05 - i * 0.006)),
);

const MEDAL_RADIUS = 0.19;
const medal = group(
    cylinder(MEDAL_RADIUS, 0.04, 'gold-dark', { sides: 20 }).centered(),
    torus(MEDAL_RADIUS, 0.03, 'gold', { sides: 6, steps: 20 }).smooth(80),
).turnX(90);
const portrait = decal('Assets/Images/MiniGames/player_avatar_00', 0.33, 0.33).move(0, 0, -0.023);

export default [
    coins.part('Coins'),
    tickets.part('Tickets'),
    medal.material({ glossy: true }).part('Medal'),
    portrait.part('Portrait'),
];
