import assert from 'node:assert/strict';
import test from 'node:test';
import { mergeRect, toRectTransform } from '../../tools/assets/content/rect.mjs';
import { Project } from './project.mjs';

test('nesting, parameters, styles, overrides, slots, repeats and conditions expand to plain nodes', (t) => {
    const project = new Project(t, {
        'styles/text.yaml': 'body: {Text: {Size: 14, Color: blue}}\ntitle: {style: body, Text: {Size: 30}}',
        'templates/kit/card.yaml': `
            params: {label: required, tint: red, icon: null, width: 10, half: $(width / 2)}
            slot: Content
            Image: {Color: $tint/50, Width: $half}
            Shadow:
            children:
              - {name: Label, style: title, Text: {Value: $label for $5, Color: $icon}}
              - {name: Icon, if: $icon}
              - {name: Close}
              - {name: Content}`,
        'scenes/main.yaml': `
            - use: kit/card
              label: red
              width: 30
              Shadow: false
              override: {Label: {Text: {Size: 20}}, Close: null}
              children:
                - {repeat: [{id: A}, {id: B}, {id: C}], if: $(i != 1), name: Row$item.id, position: [0, $(i * -4), 0]}`,
    });
    project.build();
    const [scene, card] = ['assets/scenes/main.yaml', 'assets/templates/kit/card.yaml'];
    const rows = [
        { name: 'RowA', file: scene, position: [0, 0, 0] },
        { name: 'RowC', file: scene, position: [0, -8, 0] },
    ];
    const children = [
        { name: 'Label', file: card, Text: { Size: 20, Color: '#0000FF', Value: 'red for $5' } },
        { name: 'Content', file: card, children: rows },
    ];
    assert.deepEqual(project.json('scenes/main.scene.json'), {
        children: [{ name: 'Card', file: scene, Image: { Color: '#FF000080', Width: 15 }, children }],
    });
    assert.deepEqual(project.outputs(), ['scenes/main.scene.json']);
});

test('a rect, with its overrides, covers the right part of a 400 by 800 parent', () => {
    const cases = [
        [['fill'], [0, 0, 400, 800]],
        [[{ fill: [1, 2, 3, 4], pivot: 'top-left' }], [1, 4, 397, 798]],
        [[{ anchor: 'top', at: [0, -20], size: [200, 40] }], [100, 740, 300, 780]],
        [[{ anchor: 'bottom', stretch: 'x', inset: [10, 0, 30, 0], height: 50, y: 5 }], [10, 5, 370, 55]],
        [[{ span: [0.5, 0, 1, 0.25], inset: 10 }], [210, 10, 390, 190]],
        [[{ size: [200, 40] }, { anchor: 'right', x: -10 }], [190, 380, 390, 420]],
        [['fill', { height: 100 }], [0, 350, 400, 450]],
        [[{ at: [9, 9], size: 20 }, 'fill'], [0, 0, 400, 800]],
    ];
    for (const [layers, expected] of cases) {
        const rect = toRectTransform(layers.reduce((base, layer) => mergeRect(base, layer), undefined));
        const [[left, right], [bottom, top]] = [400, 800].map((parent, axis) => {
            const [offset, delta, pivot] = [rect.AnchoredPosition[axis], rect.SizeDelta[axis], rect.Pivot[axis]];
            const start = offset - delta * pivot;
            return [rect.AnchorMin[axis] * parent + start, rect.AnchorMax[axis] * parent + start + delta];
        });
        assert.deepEqual([left, bottom, right, top], expected, JSON.stringify(layers));
    }
});
