// The board editor's ground: squares of half a unit, the usual distance between tiles.
import { group, polygon, rectangle, times } from '#kit';

const SIDE = 40;
const line = (width, color) => polygon(rectangle(width, SIDE), color);
const lines = group(times(2 * SIDE + 1, (i) => line(i % 2 ? 0.012 : 0.03, '#B7E69A').move(i / 2 - SIDE / 2, 0.004, 0)));

export default group(polygon(rectangle(SIDE, SIDE), '#86CC68'), lines, lines.turnY(90)).up(-0.02);
