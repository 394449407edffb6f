import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import { builtPicture } from '../../tools/assets/art/built_pictures.mjs';
import { Project } from './project.mjs';

const square = (fill, settings = '') =>
    `<svg viewBox="0 0 5 5" ${settings}><rect width="5" height="5" fill="${fill}"/></svg>`;

test('only what depends on a change is rebuilt, also in a copy, and stale outputs go', (t) => {
    const project = new Project(t, {
        'templates/inner.yaml': 'Text: {Value: one}',
        'templates/outer.yaml': 'children: [use: inner]',
        'data/deep/tint.yaml': 'Color: red',
        'tables/a.yaml': '1',
        'generators/_factor.mjs': 'export const factor = 2;',
        'generators/table.mjs': `import { factor } from './_factor.mjs';
            export default (build) =>
                build.json('table', build.readFolder('assets/tables').map((file) => build.readYaml(file) * factor));`,
    });
    project.build();
    assert.deepEqual(project.build(), []);

    // The lists of art follow every description.
    const changes = [
        ['templates/inner.yaml', 'Text: {Value: two}', ['templates/inner.yaml', 'templates/outer.yaml']],
        ['tables/a.yaml', '2', ['generators/table.mjs']],
        ['tables/b.yaml', '5', ['generators/table.mjs']],
        ['generators/_factor.mjs', 'export const factor = 3;', ['generators/table.mjs']],
        ['palette.yaml', 'red: "#EE0000"', ['data/deep/tint.yaml', 'generators/table.mjs']],
    ];
    for (const [file, text, rebuilt] of changes) {
        project.write({ [file]: text });
        assert.deepEqual(project.build(), ['art lists', ...rebuilt.map((source) => `assets/${source}`)], file);
    }
    assert.deepEqual(project.json('table.json'), [6, 15]);

    const copy = new Project(t, {});
    for (const folder of ['assets', 'out', 'out.state'])
        fs.cpSync(`${project.root}/${folder}`, `${copy.root}/${folder}`, { recursive: true });
    fs.rmSync(`${copy.out}/table.json`);
    copy.write({ 'data/deep/tint.yaml': null });
    assert.deepEqual(copy.build(), ['art lists']);
    assert.deepEqual(fs.readdirSync(copy.out), [
        'inner.art.json',
        'inner.template.json',
        'outer.art.json',
        'outer.template.json',
        'table.json',
    ]);
});

test('each description lists the art that it names, through templates, data and folders, and no wording', (t) => {
    const project = new Project(t, {
        'art/ui/own.svg': square('red'),
        'art/ui/nested.svg': square('red'),
        'art/ui/from_data.svg': square('red'),
        'art/ui/glow.svg': square('red'),
        'art/ui/set/1.svg': square('red'),
        'art/ui/set/2.svg': square('blue'),
        'art/ui/badge.svg': square('blue'),
        'art/ui/unnamed.svg': square('blue'),
        'models/pieces/cube.mjs': "import { box } from '#kit';\nexport default box(1, 1, 1, 'red');",
        'templates/inner.yaml': 'Image: {Sprite: ui/nested}\nText: {Value: ui/glow}',
        'data/look.yaml': 'Picture: ui/from_data\nModel: pieces/cube\nBadges: [ui/badge]',
        'templates/outer.yaml': `
Image: {Sprite: ui/own}
Spawner: {Template: inner, Look: look, Frames: ui/set/*, Missing: ui/gone}
children:
  - {name: Label, Text: {Value: ui/glow}}`,
        'scenes/Shop.yaml': '- {name: A, Image: {Sprite: ui/glow}, Text#second: {Value: ui/unnamed}}',
    });
    project.build();
    assert.deepEqual(project.json('outer.art.json'), {
        Pictures: ['ui/badge', 'ui/from_data', 'ui/nested', 'ui/own', 'ui/set/1', 'ui/set/2'],
        Models: ['pieces/cube'],
        Templates: ['inner', 'outer'],
    });
    assert.deepEqual(project.json('look.art.json'), {
        Pictures: ['ui/badge', 'ui/from_data'],
        Models: ['pieces/cube'],
        Templates: [],
    });
    assert.deepEqual(project.json('scenes/Shop.art.json'), { Pictures: ['ui/glow'], Models: [], Templates: [] });

    project.write({ 'data/look.yaml': 'Model: pieces/cube' });
    project.build();
    assert.deepEqual(project.json('outer.art.json').Pictures, ['ui/nested', 'ui/own', 'ui/set/1', 'ui/set/2']);
});

test('a fault fails the build and names its place', (t) => {
    const field = (layers) => `<svg viewBox="0 0 5 5" data-field="">${layers}</svg>`;
    const rect = '<rect width="5" height="5" fill="red"/>';
    const halves = '<g><rect width="2" height="5" fill="red"/><rect x="2" width="3" height="5" fill="blue"/></g>';
    const cases = [
        [{ 'data/x.yaml': 'A: 1', 'art/x.svg': square('red') }, /x.svg: the key "x" is already made by .*x.yaml/],
        [{ 'data/x.yaml': 'A: 1\nColor: #FF0000' }, /data\/x.yaml:2: .*quotes/],
        [{ 'data/x.yaml': 'Icon: icons/fox-hat' }, /data\/x.yaml: there is no icon "fox-hat"; try .*fox/],
        [{ 'art/x.svg': square('red-drak') }, /art\/x.svg: "red-drak" is no colour/],
        [{ 'models/x.mjs': "import { box } from '#kit';\nexport default box(1, 1, 'red');" }, /models\/x.mjs:2: /],
        [{ 'templates/x.yaml': 'children: [{name: A, children: [{name: B, rct: 1}]}]' }, /x.yaml: node A\/B: .*"rct"/],
        [{ 'templates/x.yaml': 'children: [{use: y, lable: 1}]', 'templates/y.yaml': '' }, /x.yaml: node y: .*"lable"/],
        [{ 'templates/x.yaml': 'children: [use: x]' }, /"x" contains itself/],
        [{ 'art/x.svg': field(rect.repeat(5)) }, /x.svg: a field has one to 4 layers, and this picture has 5/],
        [{ 'art/x.svg': field(halves) }, /x.svg: each layer of a field must be of one flat colour/],
    ];
    for (const [sources, message] of cases) assert.throws(() => new Project(t, sources).build(), message);
});

test('sprites are packed with their borders, and nothing bleeds in from a neighbour or from clear pixels', (t) => {
    const project = new Project(t, {
        'art/ui/a.svg': square('red', 'data-border="1 2"'),
        'art/ui/b.svg': square('blue/50'),
        'art/dot.svg': '<svg viewBox="0 0 20 20" data-atlas="none"><circle cx="10" cy="10" r="3" fill="red"/></svg>',
        'data/uses.yaml': 'Icon: icons/fox',
    });
    project.build();
    assert.deepEqual(project.json('ui/a.sprite.json').Border, [3, 6, 3, 6]);
    assert.ok(project.outputs().includes('icons/fox.sprite.json'));
    assert.deepEqual(builtPicture(project.out, 'dot').pixel(0, 0), [255, 0, 0, 0]);
    assert.deepEqual(project.json('dot.sprite.json'), { Texture: 'dot', Rect: [0, 0, 60, 60], Border: [0, 0, 0, 0], Scale: 3 });

    for (const [key, color] of [['ui/a', [255, 0, 0, 255]], ['ui/b', [0, 0, 255, 128]]]) {
        const { Texture, Rect: [x, y, width, height] } = project.json(`${key}.sprite.json`);
        const atlas = builtPicture(project.out, Texture);
        assert.deepEqual([x % 4, y % 4, width, height], [0, 0, 15, 15]);
        assert.deepEqual([atlas.pixel(x - 4, y - 4), atlas.pixel(x + width + 4, y + height + 4)], [color, color]);
    }
});

test('sprites of different scales are packed on pages apart, so that the sharp ones can be sent halved', (t) => {
    const project = new Project(t, {
        'art/ui/sharp.svg': square('red'),
        'art/ui/also_sharp.svg': square('red'),
        'art/ui/soft.svg': square('blue', 'data-scale="1"'),
    });
    project.build();
    const pageOf = (key) => project.json(`ui/${key}.sprite.json`).Texture;
    assert.equal(pageOf('sharp'), pageOf('also_sharp'));
    assert.notEqual(pageOf('sharp'), pageOf('soft'));
    assert.equal(project.json('ui/soft.sprite.json').Scale, 1);
});

test("the board's art is packed on pages of its own, and a set that code picks from and what models draw stay apart", (t) => {
    const project = new Project(t, {
        'art/ui/drawn.svg': square('red'),
        'art/ui/shadow.svg': square('blue'),
        'templates/pawn.yaml': 'MeshRenderer: {Shape: Quad, Material: {Shader: Unlit, Picture: ui/shadow}}',
        'art/ui/panel.svg': square('blue'),
        'art/ui/elsewhere.svg': square('red'),
        'art/ui/alone.svg': square('blue', 'data-atlas="own"'),
        'art/ui/picked/1.svg': square('red'),
        'art/ui/picked/2.svg': square('blue'),
        'templates/panel.yaml': 'Image: {Sprite: ui/panel}',
        'scenes/Board.yaml': `
- {name: Hud, Image: {Sprite: ui/drawn}}
- {name: Alone, Image: {Sprite: ui/alone}}
- {name: Panel, Popup: {Template: panel}}
- {name: Pawn, Popup: {Template: pawn}}
- {name: Wave, Image: {Sprite: ui/shadow}}
- {name: Picked, Image: {Sprite: ui/picked/1}, Choices: {Sprites: ui/picked/*}}`,
        'scenes/Other.yaml': '- {name: A, Image: {Sprite: ui/elsewhere}}',
    });
    project.build();
    const pageOf = (key) => project.json(`${key}.sprite.json`).Texture;
    assert.deepEqual(
        ['ui/drawn', 'ui/panel', 'ui/picked/1', 'ui/elsewhere', 'ui/picked/2', 'ui/alone', 'ui/shadow'].map(pageOf),
        [...Array(3).fill('atlas/board_scene_0'), 'atlas/ui_0', 'atlas/ui_0', 'atlas/ui/alone_0', 'atlas/ui_models_0'],
    );
});

test('a field holds the distance to each layer edge in a channel of its own page, and looks as the picture does', (t) => {
    const picture = (settings) => `<svg viewBox="0 0 20 20" ${settings}>
        <circle cx="10" cy="10" r="8" fill="blue/50"/>
        <path d="M5 10H15" stroke="white" stroke-width="4" stroke-linecap="round"/></svg>`;
    const project = new Project(t, {
        'art/ui/field.svg': picture('data-field=""'),
        'art/ui/drawn.svg': picture(''),
        'art/ui/neighbour.svg': square('red'),
    });
    project.build();
    const { Texture, Scale, Field } = project.json('ui/field.sprite.json');
    assert.deepEqual([Texture, Scale, Field], ['atlas/ui/field_0', 3, { Layers: ['#0000FF80', '#FFFFFFFF'], Reach: 4 }]);

    // Along a line through the circle's centre, whose edge is 6 texels from the side: an eighth more a texel inwards.
    const field = builtPicture(project.out, 'ui/field', { raw: true });
    for (const x of [0, 2, 4, 5, 6, 7, 9, 12, 20]) {
        const expected = Math.min(1, Math.max(0, 0.5 + (x + 0.5 - 6) / 8));
        assert.ok(Math.abs(field.pixel(x, 30)[0] / 255 - expected) < 0.01, `${x}: ${field.pixel(x, 30)[0]}`);
    }
    // The bar, on a second channel: its round end, 6 texels about (45, 30), and its side, 6 texels from its middle.
    const bar = (x, y) => field.pixel(x, y)[1] / 255;
    for (const x of [47, 49, 50, 51, 53]) {
        const expected = Math.min(1, Math.max(0, 0.5 + (6 - Math.hypot(x + 0.5 - 45, 0.5)) / 8));
        assert.ok(Math.abs(bar(x, 30) - expected) < 0.01, `${x}: ${bar(x, 30)}`);
    }
    assert.ok(Math.abs(bar(30, 36) - 0.5 + 0.5 / 8) < 0.01, `${bar(30, 36)}`);
    assert.deepEqual([bar(30, 30), bar(30, 10), field.pixel(30, 30)[2], field.pixel(30, 30)[3]], [1, 0, 0, 0]);

    // A texel to a pixel, it looks as the picture drawn as usual does, but for the shades of its edges.
    const pictures = ['ui/field', 'ui/drawn'].map((key) => builtPicture(project.out, key));
    let largest = 0;
    for (let offset = 0; offset < pictures[0].data.length; offset += 4) {
        for (let part = 0; part < 4; part++) {
            const [a, b] = pictures.map(({ data }) => data[offset + part] * (part < 3 ? data[offset + 3] / 255 : 1));
            largest = Math.max(largest, Math.abs(a - b));
        }
    }
    assert.ok(largest < 40, `differs by ${largest}`);
});
