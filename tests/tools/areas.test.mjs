// Checks the built boards and catalogue against what the game's code takes for granted, and plays them for their pace.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import { NodeIO } from '@gltf-transform/core';
import { polar, random } from '#kit';
import { distance } from '../../assets/generators/areas/_scenery/paths.mjs';
import { readAreas, REWARD_TYPES, TILE_TYPES as T } from '../../assets/generators/areas/_sources.mjs';
import { builtPicture } from '../../tools/assets/art/built_pictures.mjs';
import { Builder } from '../../tools/assets/core/builder.mjs';

const SCRIPTED_ROLLS = [3, 6, 5, 8, 4, 10, 4, 1, 3];
const FREE_ROLL = [T.Hospital, T.Distance];
const DULL = [T.Empty, T.Start, T.Airport, ...FREE_ROLL];
const NOT_A_QUIZ = [...DULL, T.Bonus, T.Chance, T.DurovodIzavo, T.LocationMiniGameEntryPoint];
const STREAK_FACTORS = [1, 1.2, 1.3, 1.4, 1.5];

const read = (path) => JSON.parse(fs.readFileSync(`build/${path}.json`, 'utf8'));
const areas = read('assets/areas/AreaRegistry').Areas.map(({ Id }) => {
    const board = read(`assets/NewAreas/Area_${Id}`);
    return { ...read(`assets.backend/areas/${Id}`), board, types: board.Tiles.map((tile) => tile.Type) };
});
const apart = (a, b) => Math.hypot(a.X - b.X, a.Z - b.Z);

test('board, catalogue, seeds and pictures agree', () => {
    assert.deepEqual(
        areas.map((area) => area.Name),
        ['Paris', 'LA', 'Kuala Lumpur', 'Kitz'],
    );
    for (const [id, { board, types, Status, TileTypes, ...entry }] of areas.entries()) {
        assert.deepEqual([entry.Id, board.Id, Status], [id, id, 1]);
        const ids = entry.Upgrades.map((_, place) => `${id}_${place}`);
        for (const list of [entry.Upgrades, board.Upgrades])
            assert.deepEqual(
                list.map((upgrade) => upgrade.Id),
                ids,
            );
        if (id < 2)
            assert.deepEqual(read(`assets/areas/Area_${id}`), { ...entry, IsActive: true, NewTileTypes: TileTypes });
        for (const { ImageUrl } of entry.Upgrades) assert.ok(fs.existsSync(`build/assets.backend/images/${ImageUrl}`));
        for (const key of ['BackgroundPanel', 'AreaNameImage', ...ids.map((landmark) => `Upgrades/Icon_${landmark}`)])
            assert.ok(builtPicture('build/assets', `Boards/Area_${id}/${key}`), key);
    }
});

test('each loop is one that the tile events can run on', () => {
    for (const { Name, types, board } of areas) {
        const count = (type) => types.filter((other) => other === type).length;
        assert.deepEqual([types[0], count(T.Start), count(T.Airport)], [T.Start, 1, 1], Name);
        assert.ok(types.at(-1) !== T.Airport && count(T.Empty) >= 2, Name);

        const entry = types.indexOf(T.LocationMiniGameEntryPoint);
        assert.ok(count(T.LocationMiniGameEntryPoint) <= 1, Name);
        assert.ok(
            types.slice(1, Math.max(1, entry)).every((type) => type === T.Empty),
            `${Name}: entry before any lock`,
        );

        for (const [index, { Position }] of board.Tiles.entries()) {
            const step = apart(Position, board.Tiles.at(index - 1).Position);
            assert.ok(step > 0.46 && step < 0.56, `${Name}: step ${step} to tile ${index}`);
        }
    }
});

test('each later area announces just the tile types that are new, until all have appeared', () => {
    const seen = new Set(areas[0].types);
    for (const { Name, types, TileTypes } of areas.slice(1)) {
        assert.ok(TileTypes.length > 0, Name);
        assert.deepEqual(new Set(TileTypes), new Set(types.filter((type) => !seen.has(type))), Name);
        for (const type of types) seen.add(type);
    }
    assert.deepEqual(seen, new Set(Object.values(T)));
});

test('bonuses lie on tiles that can show and pay them, one to a tile', () => {
    for (const { Name, types, Upgrades } of areas) {
        const bonuses = Upgrades.map((upgrade) => upgrade.TileBonus).filter(Boolean);
        assert.equal(new Set(bonuses.map((bonus) => bonus.TileIndex)).size, bonuses.length, Name);
        for (const { TileIndex, Reward } of bonuses) {
            const where = `${Name}, tile ${TileIndex}`;
            if (Reward.Type === REWARD_TYPES.multiplier) {
                assert.ok([T.Start, T.DurovodIzavo, T.Countries].includes(types[TileIndex]), where);
                assert.equal(Reward.Amount, 2, `${where}: the tiles' art and texts say "double"`);
            } else assert.equal(types[TileIndex], T.Empty, where);
            if (Reward.Type === REWARD_TYPES.coins) assert.equal(Reward.Amount % 10, 0, where);
        }
    }
});

test('the scripted rolls show variety, and nothing moves the pawn before the last', () => {
    const { types } = areas[0];
    let index = 0;
    const stops = SCRIPTED_ROLLS.map((roll) => types[(index += roll) % types.length]);
    assert.equal(new Set(stops).size, stops.length);
    assert.ok(stops.slice(0, -1).every((type) => ![T.Chance, T.Airport, ...FREE_ROLL].includes(type)));
});

/** A player who answers a share of the quizzes rightly. Chance cards, missions and levels are left out. */
class Player {
    coins = 0;
    #chest = 50000;
    #streak = 0;
    #script = [...SCRIPTED_ROLLS];
    #chance;
    #skill;
    #types;
    #bonuses;
    #tile;
    #dullStops;

    constructor(seed, skill) {
        this.#chance = random(seed);
        this.#skill = skill;
    }

    /** How many paid rolls it has taken when each landmark is bought. */
    finish({ types, Upgrades, Rewards }) {
        [this.#types, this.#bonuses, this.#tile, this.#dullStops] = [types, new Map(), 0, 0];
        let rolls = 0;
        const bought = Upgrades.map(({ Cost, TileBonus }) => {
            for (; this.coins < Cost; rolls++) this.#roll();
            this.coins -= Cost;
            if (TileBonus) this.#bonuses.set(TileBonus.TileIndex, TileBonus);
            return rolls;
        });
        this.coins += Rewards.Coins;
        return bought;
    }

    #roll() {
        const typeAhead = (steps) => this.#types[(this.#tile + steps) % this.#types.length];
        const aims = [1, 2, 3, 4, 5, 6, 7, 8, 9].filter((steps) => !DULL.includes(typeAhead(steps)));
        const steps =
            this.#script.shift() ?? (this.#dullStops >= 3 ? this.#chance.pick(aims) : this.#chance.int(1, 10));
        const type = typeAhead(steps);
        if (this.#tile + steps >= this.#types.length || type === T.Airport) this.#earn(this.#withBonus(0, 10000), true);
        this.#tile = type === T.Airport ? 0 : (this.#tile + steps) % this.#types.length;
        this.#dullStops = DULL.includes(type) ? this.#dullStops + 1 : 0;
        this.#stopOn(type);
    }

    #stopOn(type) {
        if (FREE_ROLL.includes(type)) this.#roll();
        if (type === T.Empty) this.#earn(this.#withBonus(this.#tile, 1000), true);
        if (type === T.Bonus) this.#earn(1000 * Math.max(this.#chance.int(1, 9), this.#chance.int(1, 9)));
        if (!NOT_A_QUIZ.includes(type)) this.#earn(this.#withBonus(this.#tile, this.#answer()));
        if (type === T.DurovodIzavo) {
            const prize = this.#withBonus(this.#tile, this.#chest);
            if (this.#chance.chance(this.#skill ** 5)) this.#earn(prize);
            this.#chest = 50000;
        }
    }

    #answer() {
        this.#streak = this.#chance.chance(this.#skill) ? this.#streak + 1 : 0;
        return this.#streak ? 5000 * STREAK_FACTORS[Math.min(this.#streak, 5) - 1] : 1000;
    }

    #withBonus(tile, coins) {
        const { Reward, IsPermanent } = this.#bonuses.get(tile) ?? {};
        if (!IsPermanent) this.#bonuses.delete(tile);
        if (Reward?.Type === REWARD_TYPES.multiplier) return coins * Reward.Amount;
        return Reward?.Type === REWARD_TYPES.coins ? coins + Reward.Amount : coins;
    }

    #earn(coins, feedsChest = false) {
        this.coins += coins;
        if (feedsChest) this.#chest += coins / 10;
    }
}

test('the first landmark comes within the script, Paris takes about 50 rolls and each later city more', (context) => {
    const players = (skill) => Array.from({ length: 301 }, (_, seed) => new Player(seed, skill));
    for (const player of players(0)) assert.ok(player.finish(areas[0])[0] <= SCRIPTED_ROLLS.length);

    const journeys = players(0.8).map((player) => areas.map((area) => player.finish(area).at(-1)));
    const medians = areas.map((_, id) => journeys.map((rolls) => rolls[id]).sort((a, b) => a - b)[150]);
    context.diagnostic(`median rolls: ${medians}`);
    assert.ok(medians[0] >= 45 && medians[0] <= 57, `${medians}`);
    for (let id = 1; id < areas.length; id++) assert.ok(medians[id] > medians[id - 1] * 1.15, `${medians}`);
});

const partsOf = async (key) => (await new NodeIO().read(`build/assets/${key}.glb`)).getRoot().listMeshes();
const piecesOf = (parts) => parts.flatMap((part) => part.listPrimitives());

test('nothing stands between the camera and a tile that it is centred on', async () => {
    const hiddenPerHeight = 1 / Math.tan((50 * Math.PI) / 180);
    for (const { environmentKey, landmarks, tiles } of readAreas(new Builder())) {
        for (const { key, plot } of [{ key: environmentKey, plot: { at: [0, 0], turn: 0 } }, ...landmarks]) {
            const [cos, sin] = polar(1, plot.turn);
            const corners = piecesOf(await partsOf(key)).flatMap((piece) => [
                ...piece.getAttribute('POSITION').getArray(),
            ]);
            for (let at = 0; at < corners.length; at += 3) {
                const [x, y, z] = corners.slice(at, at + 3);
                if (y < 0.1) continue;
                const covers = [plot.at[0] + x * cos + z * sin, plot.at[1] - x * sin + z * cos + y * hiddenPerHeight];
                const hidden = tiles.findIndex((tile) => distance(tile.at, covers) < 0.15);
                assert.equal(hidden, -1, `${key} hides tile ${hidden}`);
            }
        }
    }
});

test('models keep to their budgets, and plots clear of the tiles and of each other', async () => {
    const triangles = (parts) => piecesOf(parts).reduce((sum, piece) => sum + piece.getIndices().getCount() / 3, 0);
    for (const { environmentKey, landmarks, tiles } of readAreas(new Builder())) {
        assert.ok(triangles(await partsOf(environmentKey)) <= 70000, environmentKey);
        for (const { key, plot } of landmarks) {
            const parts = await partsOf(key);
            assert.ok(parts.length >= 4 && parts.length <= 8 && triangles(parts) <= 3000, key);
            const gapTo = ({ at }) => Math.hypot(at[0] - plot.at[0], at[1] - plot.at[1]) - plot.radius;
            assert.ok(
                tiles.every((tile) => gapTo(tile) > 0.3),
                `${key} touches the walkway`,
            );
            assert.ok(
                landmarks.every((other) => other.plot === plot || gapTo(other.plot) > other.plot.radius),
                key,
            );
        }
    }
});

test("every name's lettering stands on one line above the picture's lower edge, however many lines it has", () => {
    const lowestInk = (picture) => {
        for (let row = picture.height - 1; row >= 0; row--)
            for (let x = 0; x < picture.width; x++) if (picture.data[(row * picture.width + x) * 4 + 3] > 128) return row;
        return -1;
    };
    const pictures = areas.map(({ Id }) => builtPicture('build/assets', `Boards/Area_${Id}/AreaNameImage`));
    const feet = pictures.map(lowestInk);
    for (const [index, foot] of feet.entries()) {
        const { height } = pictures[index];
        assert.ok(foot <= height - height / 8, `${areas[index].Name}: ${foot} of ${height}`);
        assert.ok(Math.abs(foot - feet[0]) <= height / 15, `${areas[index].Name}: ${foot} against ${feet[0]}`);
    }
});
