import { sourceJob } from '../core/builder.mjs';

export default sourceJob((build, { key, source }) => build.data(key, build.readYaml(source)));
