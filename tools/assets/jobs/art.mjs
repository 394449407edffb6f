import { sourceJob } from '../core/builder.mjs';

export default sourceJob((build, { key, source }) => build.sprite(key, build.readText(source)));
