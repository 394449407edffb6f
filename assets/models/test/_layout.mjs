// The test board's path: an ellipse, along which the template puts its tiles.
import { times } from '#kit';

export const RADII = [4.6, 8];
export const ring = (grow, count = 64) =>
    times(count, (i) => {
        const angle = (i / count) * 2 * Math.PI;
        return [(RADII[0] + grow) * Math.sin(angle), (RADII[1] + grow) * Math.cos(angle)];
    });
export const isOffPath = (x, z, margin) => Math.hypot(x / (RADII[0] + margin), z / (RADII[1] + margin)) > 1;
