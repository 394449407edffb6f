// What the game and the local backend are told of each area: its board, its catalogue entry and its name in letters.
import { nameImage } from './_name_image.mjs';
import { readAreas } from './_sources.mjs';

const SEEDED_AREAS = 2;
const ACTIVE = 1;
const SAVED_BOARDS = 'assets/Resources/NewAreas';

const rounded = (value) => Math.round(value * 1000) / 1000;
const vector = (x, y, z) => ({ X: rounded(x), Y: rounded(y), Z: rounded(z) });

function placement({ at: [x, z], turn }) {
    return { Position: vector(x, 0, z), Rotation: vector(0, (turn + 360) % 360, 0), Scale: vector(1, 1, 1) };
}

function boardFile({ id, name, tiles, landmarks, cameraBounds: { offset, scale } }) {
    return {
        Id: id,
        Name: name,
        Tiles: tiles.map((tile) => ({ Type: tile.type, ...placement(tile) })),
        Props: [],
        Upgrades: landmarks.map((landmark) => ({ Id: landmark.id, ...placement(landmark.plot) })),
        Bounds: { Offset: vector(offset[0], 0, offset[1]), Scale: vector(scale[0], 0, scale[1]) },
    };
}

function upgrade({ id, title, description, cost, bonus, imageUrl }) {
    const tileBonus = bonus && {
        TileIndex: bonus.tile,
        Reward: { Type: bonus.type, Amount: bonus.amount },
        IsPermanent: bonus.permanent,
    };
    const text = description.join('\n');
    return { Id: id, Title: title, Description: text, Cost: cost, TileBonus: tileBonus, ImageUrl: imageUrl };
}

/** The members that the game's `Area` and the backend's `IxArea` share. */
function entry(area) {
    return {
        Id: area.id,
        Name: area.name,
        Description: area.description,
        Rewards: { Tickets: area.rewards.tickets, Coins: area.rewards.coins },
        Upgrades: area.landmarks.map(upgrade),
        FunFacts: Object.entries(area.facts).map(([what, value]) => ({ Description: what, Value: String(value) })),
        LocationMiniGameUnlocksNeeded: area.unlocksNeeded,
    };
}

export default function (build) {
    const areas = readAreas(build);
    const savedBoards = build.readFolder(SAVED_BOARDS);
    build.json('areas/AreaRegistry', { Areas: areas.map(({ id }) => ({ Id: id, Status: ACTIVE })) });
    for (const area of areas.slice(0, SEEDED_AREAS))
        build.json(`areas/Area_${area.id}`, { ...entry(area), IsActive: true, NewTileTypes: area.newTiles });
    for (const area of areas) {
        const saved = savedBoards.find((file) => file.endsWith(`/Area_${area.id}.json.txt`));
        build.json(`NewAreas/Area_${area.id}`, saved ? build.readJson(saved) : boardFile(area));
        build.backend.json(`areas/${area.id}`, { ...entry(area), Status: ACTIVE, TileTypes: area.newTiles });
        build.sprite(`Boards/Area_${area.id}/AreaNameImage`, nameImage(area), { scale: 3 });
    }
}
