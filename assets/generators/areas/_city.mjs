// Turns a city's scripts into its models and the pictures of them.
import { group, random } from '#kit';
import { landmarkPicture, panorama } from './_pictures.mjs';
import { Site } from './_scenery/site.mjs';
import { readArea } from './_sources.mjs';
import { addTemplates } from './_templates.mjs';

const ICON = { size: 128, yaw: 24, pitch: 20, margin: 0.03 };

/**
 * @param city `source`: its file in assets/areas; `environment(site, area)` builds on the site; `setting` is what
 *     stands round a landmark in its picture; `landmarks` and `movers` make the models that the source names
 * @returns the area, each landmark and mover of it with its `shape`, and each landmark with its `parts` in rising order
 */
export function modelCity(build, city) {
    const area = readArea(build, city.source);
    const site = new Site(area);
    city.environment(site, area);
    const withModel = (landmark) => {
        const parts = Object.entries(city.landmarks[landmark.model](random(landmark.model)));
        const shape = group(parts.map(([name, shapes]) => group(shapes).part(name)));
        return { ...landmark, shape, parts: parts.map(([name]) => name) };
    };
    return {
        ...area,
        environment: site.finish(),
        landmarks: area.landmarks.map(withModel),
        movers: area.movers.map((mover) => ({ ...mover, shape: city.movers[mover.model](random(mover.model)) })),
    };
}

export function addCity(build, city) {
    const area = modelCity(build, city);
    build.model(area.environmentKey, area.environment);
    for (const { key, shape } of new Map(area.movers.map((mover) => [mover.key, mover])).values())
        build.model(key, shape);
    for (const landmark of area.landmarks) {
        build.model(landmark.key, landmark.shape);
        // The board shows the next landmark's icon alone, so each has a page of its own.
        build.still(landmark.iconKey, landmark.key, { ...ICON, atlas: 'own' });
        build.backend.still(`images/${landmark.imageUrl}`, ...landmarkPicture(area, city.setting, landmark));
    }
    build.still(`Boards/Area_${area.id}/BackgroundPanel`, ...panorama(area, city.setting));
    addTemplates(build, area);
}
