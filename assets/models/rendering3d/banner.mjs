// Towed by its right edge, from the origin.
import { beam, cylinder, decal, group, sphere } from '#kit';

const WIDTH = 1.9;
const HEIGHT = 0.95;
const POLE_X = -0.24;
const POLE_END = 0.44;

export default [
    group(
        cylinder(0.025, 2 * POLE_END, 'gold-dark').move(POLE_X, -POLE_END, 0),
        sphere(0.05, 'gold').move(POLE_X, POLE_END, 0).mirror('y'),
        beam([0, 0, 0], [POLE_X, POLE_END - 0.06, 0], 0.016, 'white').mirror('y'),
        beam([0, 0, 0], [0.16, 0, 0], 0.016, 'white'),
    ),
    decal('rendering3d/banners/Flag', WIDTH, HEIGHT, { unlit: true }).move(POLE_X - WIDTH / 2, 0, 0.03).part('Cloth'),
];
