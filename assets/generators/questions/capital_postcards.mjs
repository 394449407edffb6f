import { addPostcard } from './_postcard/postcard.mjs';
import { World } from './_world.mjs';

export default function (build) {
    const world = new World(build);
    for (const [code, scene] of Object.entries(build.readYaml('assets/questions/capitals.yaml')))
        addPostcard(build, world.country(code).capital, code, scene);
}
