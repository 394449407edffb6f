import { needsParameters } from '../content/templates.mjs';
import { sourceJob } from '../core/builder.mjs';

export default sourceJob((build, { key, source }) => {
    const node = build.readYaml(source);
    if (!needsParameters(node)) build.template(key, node);
});
