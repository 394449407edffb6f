import { fourSides } from '../content/values.mjs';
import { ContentError } from '../core/errors.mjs';
import { encodePng } from './png.mjs';

const MAX_PACKED_PIXELS = 512;
const SHARP_SCALE = 3;
const LARGE_PICTURE_SCALE = 2;

/** Pixels per canvas unit for a picture of this size in units. */
export function defaultScale(size) {
    return Math.max(...size) * SHARP_SCALE <= MAX_PACKED_PIXELS ? SHARP_SCALE : LARGE_PICTURE_SCALE;
}

/**
 * A finished picture as a sprite that waits for its atlas, or as a PNG file if it stands alone, with a description
 * that gives its scale to what draws it as a sprite. The first product holds the picture. A field (`renderField`)
 * goes on a page of its own, for its channels are no colours and the page is drawn as a field.
 */
export function pictureProducts(key, bitmap, { scale, border, atlas, field }, store) {
    const { width, height } = bitmap;
    if (!field) bitmap.bleed();
    const blob = store.put(encodePng(bitmap));

    const isLarge = Math.max(width, height) > MAX_PACKED_PIXELS;
    const standsAlone = !field && (atlas === 'none' || (isLarge && !atlas));
    if (standsAlone && !border) {
        const json = JSON.stringify({ Texture: key, Rect: [0, 0, width, height], Border: [0, 0, 0, 0], Scale: scale });
        return [
            { type: 'file', path: `${key}.png`, blob },
            // Its own key, since the picture is the one asset of that name that the build makes.
            { type: 'file', key: `${key}.sprite.json`, path: `${key}.sprite.json`, blob: store.put(json) },
        ];
    }

    const sides = fourSides(border ?? 0).map((units) => Math.round(units * scale));
    if (!(sides[0] + sides[2] <= width && sides[1] + sides[3] <= height))
        throw new ContentError(`the border of "${key}" does not fit in the picture`);
    const topFolder = key.includes('/') ? key.split('/')[0] : 'common';
    const group = standsAlone || field || atlas === 'own' ? key : (atlas ?? topFolder);
    return [{ type: 'sprite', key, blob, width, height, border: sides, scale, atlas: group, field }];
}
