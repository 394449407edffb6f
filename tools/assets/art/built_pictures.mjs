// Reads pictures back from a built asset folder, for previews and tests.
import fs from 'node:fs';
import { listFiles } from '../core/files.mjs';
import { Bitmap } from './bitmap.mjs';
import { fieldLook } from './field.mjs';
import { decodePng } from './png.mjs';

const PICTURE_EXTENSION = /\.(png|sprite\.json)$/;

export function builtPictureKeys(assets, folder) {
    return listFiles(`${assets}/${folder}`.replace(/\/$/, ''))
        .filter((file) => PICTURE_EXTENSION.test(file))
        .map((file) => file.slice(assets.length + 1).replace(PICTURE_EXTENSION, ''));
}

/**
 * A texture, or a sprite cut out of its atlas, and a field as it looks (`raw` gives its distances); undefined if the
 * key is neither.
 */
export function builtPicture(assets, key, { raw = false } = {}) {
    if (fs.existsSync(`${assets}/${key}.png`)) return decodePng(fs.readFileSync(`${assets}/${key}.png`));
    if (!fs.existsSync(`${assets}/${key}.sprite.json`)) return undefined;

    const { Texture, Rect, Field } = JSON.parse(fs.readFileSync(`${assets}/${key}.sprite.json`, 'utf8'));
    const [x, y, width, height] = Rect;
    const atlas = builtPicture(assets, Texture);
    const sprite = new Bitmap(width, height);
    for (let row = 0; row < height; row++) {
        const start = ((y + row) * atlas.width + x) * 4;
        sprite.data.set(atlas.data.subarray(start, start + width * 4), row * width * 4);
    }
    return Field && !raw ? fieldLook(sprite, Field) : sprite;
}
