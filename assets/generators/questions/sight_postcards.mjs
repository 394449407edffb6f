import { addPostcard } from './_postcard/postcard.mjs';

export default function (build) {
    for (const [name, code, , , , scene] of build.readYaml('assets/questions/sights.yaml'))
        addPostcard(build, name, code, scene);
}
