// Everything that a model script imports from '#kit'. docs/content.md describes it.
export { color, darken, lighten, mix } from '../content/palette.mjs';
export * from './outlines.mjs';
export { random } from './random.mjs';
export { group } from './shape.mjs';
export * from './solids.mjs';
