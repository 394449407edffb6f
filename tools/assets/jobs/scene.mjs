import { sourceJob } from '../core/builder.mjs';

export default sourceJob((build, { key, source }) => build.scene(key, build.readYaml(source)));
