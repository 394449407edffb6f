// Every kind of tile: its face, its model, its template, and the default registry that lists them.
import { decal, group, rectangle, slab } from '#kit';
import { color, darken, lighten } from '#palette';

/** `template` is for a kind that needs more than `board/_tile`. */
const KINDS = {
    Start: { tint: 'green', icon: 'chequered-flag' },
    Airport: { tint: '#5CC8FF', icon: 'airplane', template: 'board/_airport_tile' },
    Hospital: { tint: 'red', icon: 'ambulance' },
    Flags: { tint: 'purple', icon: 'triangular-flag' },
    Countries: { tint: '#3048A8', icon: 'world-map' },
    ContinentAfrica: { tint: '#C9702E', icon: 'lion' },
    ContinentNorthAmerica: { tint: '#C23A5B', icon: 'statue-of-liberty' },
    ContinentSouthAmerica: { tint: '#9CCB1F', icon: 'parrot' },
    ContinentEurope: { tint: 'blue', icon: 'castle' },
    ContinentAsia: { tint: '#1E8F5A', icon: 'panda' },
    ContinentOceania: { tint: '#5FE0D0', icon: 'kangaroo' },
    ContinentAntarctica: { tint: '#BFE6FF', icon: 'penguin' },
    Bonus: { tint: 'pink', icon: 'money-bag' },
    Chance: { tint: 'gold', icon: 'red-question-mark' },
    DurovodIzavo: { tint: '#C93FD0', icon: 'trophy' },
    ImageSeekrCities: { tint: '#8E9BFF', icon: 'office-building' },
    ImageSeekrPlaces: { tint: 'orange', icon: 'camera-with-flash' },
    Distance: { tint: 'muted', icon: 'compass' },
    LocationMiniGameCheckpoint: { tint: 'gold', icon: 'wrapped-gift' },
    LocationMiniGameQuiz: { tint: 'purple', icon: 'triangular-flag' },
    LocationMiniGameEntryPoint: { tint: 'teal', icon: 'oncoming-bus', template: 'board/_bus_stop_tile' },
};
const DOUBLED = ['Start', 'Countries', 'DurovodIzavo'];

const ICON_OPTIONS = { scale: 2 };

const WIDTH = 0.45;
const EMPTY_WIDTH = 0.35;
const HEIGHT = 0.1;
const BEVEL = 0.022;
const LIP = 0.04;

const snakeCase = (name) => name.replace(/\B[A-Z]/g, '_$&').toLowerCase();
const square = (width) => rectangle(width, width, width * 0.22, 3);

function face({ tint, icon }, doubled) {
    const badge = `<text x="69" y="88" font-size="40" text-anchor="middle" fill="gold-light" stroke="ink"
        stroke-width="8" stroke-linejoin="round" paint-order="stroke">x2</text>`;
    return `<radialGradient id="glow"><stop stop-color="${lighten(tint, 0.62)}"/><stop offset="1" stop-color="${color(tint)}"/></radialGradient>
        <rect x="1" y="1" width="94" height="94" rx="19" fill="url(#glow)"/>
        <rect x="3" y="3" width="90" height="90" rx="17" fill="none" stroke="white/70" stroke-width="3.5"/>
        <image href="icons/${icon}" x="${doubled ? 6 : 9}" y="${doubled ? 5 : 8}" width="${doubled ? 70 : 78}"/>
        ${doubled ? badge : ''}`;
}

/** The face on its lip, as the tile is shown in lists. */
const icon = (kind) => `<svg viewBox="0 0 96 106">
    <rect x="1" y="11" width="94" height="94" rx="19" fill="${darken(kind.tint, 0.3)}"/>${face(kind)}</svg>`;

function block(width, top, lip) {
    const cap = slab(square(width), HEIGHT - LIP, top, { bevel: BEVEL, steps: 2 }).smooth(35);
    const facesUp = (_, [, up]) => up > -0.3;
    // The top of the lip lies inside the cap.
    const base = slab(square(width), LIP + BEVEL, lip).filter(([, y], [, up]) => !(up > 0.99 && y > LIP));
    return group(base.smooth(50), cap.up(LIP)).filter(facesUp);
}

function addTile(build, name, shape, { type, template = 'board/_tile' }) {
    const key = `board/tiles/${name}`;
    build.model(`board_pieces/tiles/${name}`, shape);
    build.template(key, { use: template, name: `${type}Tile`, type, model: `board_pieces/tiles/${name}` });
    return key;
}

function addPictured(build, type, doubled) {
    const kind = KINDS[type];
    const name = `${doubled ? 'double_' : ''}${snakeCase(type)}`;
    const picture = `board/faces/${name}`;
    build.sprite(picture, `<svg viewBox="0 0 96 96">${face(kind, doubled)}</svg>`, { scale: 2, atlas: 'tiles' });
    const rim = doubled ? 'gold' : kind.tint;
    const side = WIDTH - 2 * BEVEL;
    const shape = group(
        block(doubled ? WIDTH + BEVEL : WIDTH, rim, darken(rim, 0.22)),
        decal(picture, side, side)
            .turnX(90)
            .up(HEIGHT + 0.002),
    );
    return addTile(build, name, shape, { type, template: doubled ? 'board/_double_tile' : kind.template });
}

export default function (build) {
    const blank = block(EMPTY_WIDTH, 'white', '#D5DBF0');
    build.sprite('board/icons/empty', icon({ tint: 'paper', icon: 'coin' }), ICON_OPTIONS);
    const tiles = [
        { Type: 'Empty', Template: addTile(build, 'empty', blank, { type: 'Empty' }), Icon: 'board/icons/empty' },
    ];
    for (const [type, kind] of Object.entries(KINDS)) {
        const iconKey = `board/icons/${snakeCase(type)}`;
        build.sprite(iconKey, icon(kind), ICON_OPTIONS);
        tiles.push({ Type: type, Template: addPictured(build, type, false), Icon: iconKey });
    }
    for (const type of DOUBLED) addPictured(build, type, true);
    build.json('Boards/BoardRegistry', { Tiles: tiles });
}
