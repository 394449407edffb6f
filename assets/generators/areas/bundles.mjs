// What kelmora-bundles packs for each area: its object and its landmarks' icons. The models ship with the game.
import { readAreas } from './_sources.mjs';

const ICON = { size: 64, yaw: 24, pitch: 20, margin: 0.03, atlas: 'none' };

export default function (build) {
    for (const area of readAreas(build)) {
        const folder = `Assets/AssetBundles/Areas/Area_${area.id}`;
        build.template(`${folder}/Area_${area.id}`, {
            MeshRenderer: { Model: area.environmentKey },
            AreaFogSettings: { Color: area.fog.color, Start: area.fog.start, End: area.fog.end },
            TemplateLightmapData: {},
            children: [{ use: 'Assets/AssetBundles/Core/Sun' }],
        });
        for (const { id, key } of area.landmarks) build.still(`${folder}/Upgrades/Upgrade_${id}/Icon_${id}`, key, ICON);
    }
}
