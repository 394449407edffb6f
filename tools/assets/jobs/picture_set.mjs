import { sourceJob } from '../core/builder.mjs';
import { ContentError } from '../core/errors.mjs';

export default sourceJob((build, { source }) => {
    for (const [key, entry] of Object.entries(build.readYaml(source))) {
        const { icon, art, model, ...options } = typeof entry === 'string' ? { icon: entry } : (entry ?? {});
        if (icon) build.icon(key, icon, options);
        else if (art) build.sprite(key, build.readText(`assets/art/${art}.svg`), options);
        else if (model) build.still(key, model, options);
        else throw new ContentError(`"${key}" needs one of icon, art and model`);
    }
});
