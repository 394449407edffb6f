// Checks the built flags, outlines and map.
import assert from 'node:assert/strict';
import test from 'node:test';
import { MEMBERS } from '../../assets/generators/world/_countries.mjs';
import { builtPicture } from '../../tools/assets/art/built_pictures.mjs';

const picture = (key) => builtPicture('build/assets', key);

/** The map's colour at a place, and the tile that shows it. */
function mapAt(latitude, longitude) {
    const x = ((longitude + 180) / 360) * 8;
    const y = (0.5 + Math.asinh(Math.tan((latitude * Math.PI) / 180)) / (2 * Math.PI)) * 8;
    const tile = `${Math.floor(x)}_${Math.floor(y)}`;
    return { tile, color: picture(`GeoMap/${tile}`).pixel(Math.floor((x % 1) * 512), 511 - Math.floor((y % 1) * 512)) };
}

/** The sea, its shallows and a lake all draw in blues; every land's colour has far less blue above its red. */
const isWater = ([red, , blue]) => blue - red > 60;

test('known places lie on land or in water in their tiles', () => {
    const places = [
        ['Paris', 48.86, 2.35, '4_5', 'land'],
        ['Denver', 39.74, -104.99, '1_4', 'land'],
        ['Brasilia', -15.79, -47.88, '2_3', 'land'],
        ['Alice Springs', -23.7, 133.88, '6_3', 'land'],
        ['inner Iceland', 64.9, -18.5, '3_5', 'land'],
        ['Chukotka, past the 180th meridian', 67, 182, '8_6', 'land'],
        ['the Black Sea', 43.2, 34, '4_5', 'water'],
        ['Hudson Bay', 60, -86, '2_5', 'water'],
        ['the Tasman Sea', -38, 160, '7_3', 'water'],
        ['beyond the northern edge', 86, 10, '4_8', 'water'],
        ['Lake Superior, between two countries', 47.7, -87.5, '2_5', 'water'],
        ['beside it, Thunder Bay', 48.9, -89.5, '2_5', 'land'],
        ['Lake Victoria, among three', -1, 33, '4_3', 'water'],
        ['beside it, Kampala', 0.35, 32.58, '4_4', 'land'],
        ['Lake Baikal', 54, 108.5, '6_5', 'water'],
        ['beside it, Irkutsk', 52.3, 104.3, '6_5', 'land'],
        ['Manitoulin Island, in Lake Huron', 45.8, -82.2, '2_5', 'land'],
    ];
    for (const [name, latitude, longitude, ...expected] of places) {
        const { tile, color } = mapAt(latitude, longitude);
        assert.deepEqual([tile, isWater(color) ? 'water' : 'land'], expected, name);
    }
    const [france, spain, germany] = [mapAt(47, 2), mapAt(40, -4), mapAt(51, 10)].map(({ color }) => `${color}`);
    assert.ok(france !== spain && france !== germany);
});

test('every member has a flag and a visible outline, which far-off land does not shrink', () => {
    const leastCover = { FR: 0.3, US: 0.25, RU: 0.2, NO: 0.09, NZ: 0.09, FJ: 0.08, CL: 0.03, PT: 0.2, EC: 0.4 };
    assert.equal(MEMBERS.length, 193);
    for (const { cca2: code } of MEMBERS) {
        assert.ok(picture(`Assets/Images/Countries/Flags/${code.toLowerCase()}`), code);
        const { data } = picture(`CountryOutlines/${code}`);
        let covered = 0;
        for (let alpha = 3; alpha < data.length; alpha += 4) covered += data[alpha] / 255;
        const cover = covered / (data.length / 4);
        assert.ok(cover > (leastCover[code] ?? 0.01) && cover < 0.85, `${code} covers ${cover}`);
    }
});

test('a flag keeps its own colours where they share a name with the palette', () => {
    assert.deepEqual(picture('Assets/Images/Countries/Flags/ch').pixel(10, 10), [255, 0, 0, 255]);
});
