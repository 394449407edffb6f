// The postcards of the picture questions against what the screens show of them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import YAML from 'yaml';
import { addPostcard, letteringTop, POSTCARD } from '../../assets/generators/questions/_postcard/postcard.mjs';

test("the result map's pin shows a postcard's scene in the photo's shape, and none of its lettering", () => {
    const pin = YAML.parse(fs.readFileSync('assets/templates/quiz/geo_map_correct_pin.yaml', 'utf8'));
    const photo = pin.children.find((child) => child.name === 'Tooltip').children.find((child) => child.name === 'Photo');
    const [, bottom, width, height] = photo.RawImage?.UvRect ?? [0, 0, 1, 1];
    const [photoWidth, photoHeight] = photo.rect.size;
    assert.ok(Math.abs((width * POSTCARD.width) / (height * POSTCARD.height) / (photoWidth / photoHeight) - 1) < 0.01);
    // The shortest name has the largest letters, and the longest the smallest.
    for (const name of ['Rome', 'Golden Gate Bridge', 'Sheikh Zayed Grand Mosque of Abu Dhabi']) {
        assert.ok((1 - bottom) * POSTCARD.height < letteringTop(name), name);
    }
});

test('the stamp of a country whose flag is in dispute shows no flag', () => {
    const flagsOnStamp = (code) => {
        const read = [];
        const build = {
            readYaml: (file) => YAML.parse(fs.readFileSync(file, 'utf8')),
            readText: (file) => read.push(file) && fs.readFileSync(file, 'utf8'),
            backend: { file() {} },
        };
        addPostcard(build, 'Kabul', code, 'terraces snow sand cypresses');
        return read.filter((file) => file.includes('flag-icons'));
    };
    assert.equal(flagsOnStamp('FR').length, 1);
    const { flagsLeftOut } = YAML.parse(fs.readFileSync('assets/questions/countries.yaml', 'utf8'));
    for (const code of flagsLeftOut.split(' ')) assert.deepEqual(flagsOnStamp(code), [], code);
});
