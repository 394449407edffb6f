import { encodeGlb } from '../model/glb.mjs';
import { decodeMesh } from '../model/mesh.mjs';

export default async function ({ key, blob, places }, store) {
    const glb = await encodeGlb(decodeMesh(store.get(blob)), places);
    return [{ type: 'file', path: `${key}.glb`, blob: store.put(glb) }];
}
