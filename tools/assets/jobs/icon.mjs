import { iconSvg } from '../art/icons.mjs';

const SIZE = 64;
const LARGE_SIZE = 160;

export default function ({ key }, store) {
    const isLarge = key.startsWith('icons/large/');
    const blob = store.put(iconSvg(key, isLarge ? LARGE_SIZE : SIZE));
    return [{ type: 'svg', key, blob, atlas: isLarge ? 'icons_large' : 'icons' }];
}
