// The tour bus of the location game, which heads for +X, and the post of its stop.
import { box, cylinder, group, panel, roundedBox } from '#kit';

const GLASS = '#CDEEFF';
const wheel = group(cylinder(0.045, 0.03, 'ink', { sides: 10 }), cylinder(0.02, 0.034, 'white', { sides: 8 })).turnX(-90);
const side = group(
    panel(0.075, 0.07, GLASS).row(4, [0.092, 0, 0]).move(0, 0.175, -0.1015),
    panel(0.4, 0.022, 'red').move(0, 0.112, -0.1015),
    wheel.row(2, [0.26, 0, 0]).move(0, 0.045, -0.075),
);
const bus = group(
    roundedBox(0.46, 0.22, 0.2, 'gold', { radius: 0.035, steps: 2 }).up(0.035).material({ glossy: true }),
    side.mirror('z'),
    panel(0.14, 0.08, GLASS).turnY(-90).move(0.2315, 0.175, 0),
    box(0.3, 0.012, 0.13, 'white').up(0.255),
    box(0.09, 0.04, 0.1, 'red').move(-0.07, 0.267, 0),
    box(0.08, 0.05, 0.08, 'blue').move(0.04, 0.267, 0),
);

export default [bus.part('Bus'), cylinder(0.012, 0.36, 'mist', { sides: 6 }).part('Post')];
