import { sourceJob } from '../core/builder.mjs';
import { runScript } from '../core/scripts.mjs';

export default sourceJob((build, { script }) => runScript(script, build));
