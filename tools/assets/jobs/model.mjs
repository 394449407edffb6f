import { sourceJob } from '../core/builder.mjs';
import { runScript } from '../core/scripts.mjs';

export default sourceJob(async (build, { key, script }) => build.model(key, await runScript(script, build)));
