import fs from 'node:fs';
import { FONT_FILES } from '../../tools/assets/art/fonts.mjs';

export default function (build) {
    for (const [name, file] of Object.entries(FONT_FILES)) build.file(`fonts/${name}.ttf`, fs.readFileSync(file));
}
