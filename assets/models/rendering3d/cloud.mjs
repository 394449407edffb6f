export { cloud as default } from './_clouds.mjs';
