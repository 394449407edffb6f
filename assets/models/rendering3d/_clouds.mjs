// Clouds of shallow domes that face the viewer and carry their own shading, which keeps a screenful of them cheap.
import { dome, group, mix } from '#kit';

const SHADE = '#C6E0FC';

export function puff(radius, x, y, z = 0, top = 'white') {
    const shade = ([, height]) => mix(SHADE, top, Math.min(1, Math.max(0, 0.72 + (0.85 * height) / radius)));
    const cap = dome(radius, top, { sides: 28, rings: 3, height: radius * 0.45 }).turnX(-90);
    return cap.paint(shade).material({ unlit: true }).move(x, y, z);
}

/** About two units wide. */
export const cloud = group(
    puff(0.56, -0.08, 0.2, 0.12),
    puff(0.42, 0.46, 0.06, 0.06),
    puff(0.36, -0.6, -0.04, 0.04),
    puff(0.26, 0.86, -0.12),
    puff(0.38, -0.14, -0.12, -0.1),
    puff(0.3, 0.38, -0.18, -0.14),
);
