// Landmarks that people built, each at most 240 high.
import { all, arch, at, both, box, disc, dome, eaves, faded, lathe, line, onion, oval, path, row } from './shapes.mjs';
import { shade, slab, spire, taper, tint, turned, windows } from './shapes.mjs';

const MARBLE = '#FFF8EC';
const STONE = '#F0D5A4';
const SANDSTONE = '#E2B06F';
const BRICK = '#D9503C';
const SLATE = '#4B5A96';
const COPPER = '#4FBFA5';
const GOLD = '#FFC533';
const DARK = '#6B5568';
const STEEL = '#D5E2F5';

const columns = (count, reach, y, width, height, color) =>
    row(count, -reach, reach, (x) => box(x, y, width, height, color));
const arcade = (count, reach, y, width, height, color) =>
    row(count, -reach, reach, (x) => arch(x, y, width, height, color));
const turret = (x, y, width, height, wall, roof) =>
    all(
        box(x, y, width, height, wall),
        spire(x, y + height, width + 6, width * 1.8, roof),
        arch(x - 1, y + height - 17, width / 4, 11, DARK),
    );
const minaret = (x, height, wall, cap) =>
    all(
        taper(x, 0, 14, 9, height, wall),
        row(2, height * 0.55, height * 0.88, (y) => slab(x, y, 17, 4, shade(wall), 2)),
        spire(x, height, 12, 26, cap),
    );
const clock = (y, radius) =>
    all(
        disc(0, y, radius + 3, GOLD),
        disc(0, y, radius, '#FFFFFF'),
        line(`M0 ${y + radius * 0.7}V${y}h${radius * 0.5}`, '#22305C'),
    );

function latticeTower(color, bands) {
    return all(
        lathe(0, 0, 'M34 0H62Q18 70 6 200H0V118L9 92H0V84H11L20 54H0V40Q26 38 34 0', color),
        faded(
            0.45,
            line(
                'M-46 14L-36 42M46 14L36 42M-27 58L-14 80M27 58L14 80M-13 100L9 126L-7 150L6 174M13 100L-9 126L7 150L-6 174',
                tint(color),
                1.5,
            ),
        ),
        slab(0, 45, 80, 8, bands, 2),
        slab(0, 86, 50, 7, bands, 2),
        slab(0, 196, 18, 10, bands, 3),
        spire(0, 205, 7, 36, color),
    );
}

function windmill(degrees) {
    const sail = (angle) =>
        turned(
            angle,
            line('M0 0H76', '#6B4632', 3),
            slab(46, 1, 60, 15, MARBLE),
            line('M31 2v13M46 2v13M61 2v13', '#C9B79A', 1),
        );
    return all(
        taper(0, 0, 72, 36, 104, '#A86A48'),
        dome(0, 104, 20, SLATE),
        arch(0, 0, 16, 28, DARK),
        slab(0, 52, 10, 13, MARBLE),
        at(0, 108, 1, row(4, degrees, degrees + 270, sail), disc(0, 0, 5, BRICK)),
    );
}

function stupa(color, base) {
    return all(
        row(3, 0, 30, (y, tier) => box(0, y, 160 - tier * 26, 16, base)),
        lathe(0, 46, 'H46Q36 10 34 30Q30 56 12 64Q5 100 0 150', color),
        row(3, 108, 132, (y, ring) => slab(0, y, 28 - ring * 6, 4, shade(color), 2)),
        both(66, (x) => lathe(x, 16, 'H13Q11 22 4 26L0 58', color)),
        arch(0, 0, 18, 26, DARK),
    );
}

function lotusTower(x, y, scale) {
    const color = '#A98468';
    return at(
        x,
        y,
        scale,
        box(0, -60, 40, 80, color),
        lathe(0, 20, 'H23Q25 50 0 86', color),
        row(5, 24, 76, (level, tier) => slab(0, level, 50 - tier * tier * 1.7, 3, '#765846')),
        arch(0, -8, 12, 24, '#4F3C3A'),
    );
}

function moai(x, scale) {
    const color = '#8C8496';
    const face = [
        slab(0, 98, 44, 6, '#5D566B'),
        both(11, (side) => slab(side, 91, 13, 8, '#5D566B', 3)),
        taper(0, 70, 17, 7, 32, tint(color)),
        slab(0, 59, 22, 4, '#5D566B', 2),
    ];
    return at(
        x,
        8,
        scale,
        taper(0, 0, 62, 54, 46, color),
        both(24, (side) => slab(side, 66, 7, 34, shade(color), 3)),
        taper(0, 44, 46, 40, 78, color),
        face,
    );
}

function opera() {
    const shell = (x, scale) =>
        at(
            x,
            20,
            scale,
            path('M0 0Q-4 62 -44 112Q40 96 70 0Z', '#FFFFFF'),
            path('M0 0Q-4 62 -44 112Q6 70 26 0Z', '#D5DDF0'),
            path('M0 0Q-3 44 -26 86L-22 0Z', '#B07A55'),
        );
    return all(
        shell(15, 1.3),
        shell(-48, 1),
        shell(-104, 0.7),
        shell(135, '-0.7 0.7'),
        box(10, 0, 310, 22, '#DDA97C'),
        slab(0, 9, 250, 4, DARK),
    );
}

function whiteHouse(x, y, isChapel) {
    const cross = line(`M${x} ${y + 42}v14m-4 -4h8`, '#FFFFFF');
    return all(
        isChapel && [dome(x, y + 26, 18, '#2574E0'), cross],
        box(x, y - 8, 44, 35, '#FFFFFF'),
        row(2, x - 11, x + 4, (left) => arch(left, y + 7, 7, 13, '#2574E0')),
    );
}

export const BUILDINGS = {
    'eiffel-tower': () => latticeTower('#A86A48', '#7C4A32'),
    'red-tower': () => latticeTower('#F4513F', '#FFFFFF'),
    'big-ben': () =>
        all(
            box(-85, 0, 140, 62, SANDSTONE),
            row(7, -148, -34, (x) => [spire(x, 62, 8, 18, SANDSTONE), arch(x, 14, 7, 36, '#A9773F')]),
            box(0, 0, 42, 140, SANDSTONE),
            row(3, -12, 8, (x) => slab(x, 12, 4, 112, '#A9773F')),
            box(0, 132, 52, 50, SANDSTONE),
            clock(157, 16),
            taper(0, 182, 52, 22, 20, SLATE),
            box(0, 202, 20, 9, GOLD),
            spire(0, 211, 24, 36, SLATE),
        ),
    colosseum: () =>
        all(
            path('M-150 0V128Q-60 146 30 140L44 112L70 106L78 84L150 72V0Z', SANDSTONE),
            path('M112 0V78L150 72V0Z', shade(SANDSTONE)),
            arcade(11, 132, 4, 15, 28, '#8A5A48'),
            arcade(11, 132, 42, 15, 26, '#8A5A48'),
            row(7, -132, 26, (x) => [arch(x, 80, 15, 25, '#8A5A48'), slab(x, 118, 7, 8, '#8A5A48')]),
            line('M-150 37H150M-150 74H128M-150 111H44', tint(SANDSTONE), 4),
        ),
    'leaning-tower': () => {
        const storey = (y) => [arcade(6, 23, y + 3, 6, 18, '#A79FB5'), slab(0, y + 23, 68, 4, '#DDD3C8', 2)];
        return at(
            -12,
            -4,
            1,
            turned(
                -6,
                box(0, 0, 60, 190, MARBLE),
                row(6, 30, 162, storey),
                arch(0, 0, 14, 25, DARK),
                box(0, 189, 42, 26, MARBLE),
                arcade(3, 12, 193, 7, 16, '#A79FB5'),
            ),
        );
    },
    stonehenge: () => {
        const gate = (x, scale, color) =>
            at(
                x,
                0,
                scale,
                both(22, (side) => taper(side, 0, 28, 22, 84, color)),
                slab(0, 82, 80, 20, tint(color), 5),
            );
        return all(
            row(3, -130, 130, (x) => gate(x + 20, 0.7, '#8D8BA3')),
            gate(-125, 1, '#B2AEBE'),
            gate(0, 1.3, '#B2AEBE'),
            gate(128, 1, '#B2AEBE'),
            taper(-205, 0, 32, 20, 58, '#B2AEBE'),
            slab(210, 0, 62, 20, '#B2AEBE', 6),
        );
    },
    parthenon: () =>
        all(
            path('M-165 0L-138 34L-120 50H122L146 26L170 0Z', '#D2A574'),
            slab(0, 58, 176, 74, '#B99A7C'),
            row(2, 48, 55, (y, step) => slab(0, y, 222 - step * 14, 8, step ? MARBLE : STONE)),
            columns(8, 88, 62, 14, 68, MARBLE),
            slab(0, 128, 200, 16, STONE),
            path('M-106 144H106L0 176Z', MARBLE),
            path('M-72 149H72L0 169Z', STONE),
        ),
    'brandenburg-gate': () =>
        all(
            both(118, (x) => [box(x, 0, 52, 62, STONE), spire(x, 62, 60, 16, COPPER)]),
            columns(6, 82, 0, 15, 104, STONE),
            box(0, 102, 192, 22, STONE),
            slab(0, 122, 202, 5, shade(STONE)),
            box(0, 127, 110, 16, STONE),
            row(4, -21, 21, (x) => [slab(x, 143, 9, 22, COPPER, 4), oval(x * 1.2, 168, 4, 7, COPPER)]),
            line('M0 160V192M-9 184L0 176L9 184', COPPER, 4),
        ),
    'saint-basil': () => {
        const chapel = (x, height, radius, color) => [
            box(x, 0, radius * 1.5, height, BRICK),
            arch(x - 1, height - 26, 8, 18, MARBLE),
            slab(x, height - 3, radius * 1.7, 4, MARBLE),
            onion(x, height, radius, color),
            line(
                `M${x - radius * 0.9} ${height + radius * 0.5}Q${x} ${height + radius * 0.5} ${x + radius * 0.55} ${height + radius * 1.4}`,
                '#FFFFFF',
                3,
            ),
        ];
        return all(
            box(0, 0, 44, 128, BRICK),
            taper(0, 128, 48, 10, 72, STONE),
            onion(0, 200, 11, GOLD),
            chapel(-46, 106, 23, '#37BF55'),
            chapel(46, 106, 23, '#2F92F0'),
            chapel(-88, 66, 20, GOLD),
            chapel(88, 66, 20, '#FF6FAE'),
            box(0, 0, 210, 34, BRICK),
            arcade(7, 84, 0, 16, 26, MARBLE),
        );
    },
    'onion-church': () =>
        all(
            both(48, (x) => [box(x, 60, 24, 32, MARBLE), onion(x, 92, 16, GOLD)]),
            box(0, 60, 40, 62, MARBLE),
            arcade(3, 11, 92, 6, 20, DARK),
            onion(0, 122, 28, GOLD),
            line('M0 188v18m-6 -6h12', GOLD),
            row(3, -44, 44, (x) => [
                arch(x, 0, 46, 84, COPPER),
                arch(x, 0, 44, 78, MARBLE),
                arch(x, x ? 30 : 0, 14, 34, DARK),
            ]),
        ),
    cathedral: () =>
        all(
            box(0, 0, 60, 96, STONE),
            spire(0, 96, 60, 32, SLATE),
            both(42, (x) => [turret(x, 0, 34, 136, STONE, SLATE), arch(x - 2, 56, 10, 40, DARK)]),
            disc(0, 72, 14, '#7B8FE4'),
            arch(0, 0, 24, 44, DARK),
        ),
    'sagrada-familia': () => {
        const steeple = (x, height) => [
            lathe(x, 0, `H15V80Q13 ${height - 40} 3 ${height}H0`, '#D9A56E'),
            row(6, 90, height - 42, (y) => slab(x - 1, y, 5, 8, '#8A5A48', 2)),
            disc(x, height + 4, 6, GOLD),
        ];
        return all(
            steeple(0, 232),
            both(58, (x) => steeple(x, 178)),
            both(26, (x) => steeple(x, 204)),
            row(3, -46, 46, (x) => [spire(x, 0, 62, x ? 84 : 112, STONE), arch(x, 0, 18, 38, '#8A5A48')]),
        );
    },
    belfry: () =>
        all(
            box(0, 0, 110, 58, BRICK),
            taper(0, 58, 118, 84, 20, COPPER),
            arcade(5, 42, 16, 9, 28, MARBLE),
            box(0, 0, 38, 146, BRICK),
            clock(120, 10),
            arch(0, 0, 16, 28, DARK),
            dome(0, 146, 21, COPPER),
            box(0, 162, 14, 16, MARBLE),
            spire(0, 178, 20, 52, COPPER),
        ),
    mission: () =>
        all(
            arch(0, 0, 76, 118, '#FFD060'),
            both(52, (x) => [
                box(x, 0, 36, 132, '#FFD060'),
                row(2, 66, 102, (y) => [arch(x - 2, y, 13, 22, DARK), slab(x, y + 27, 42, 5, MARBLE)]),
                dome(x, 134, 16, BRICK, 20),
                line(`M${x} 154v14m-4 -4h8`, MARBLE),
            ]),
            disc(0, 84, 11, MARBLE),
            arch(0, 0, 38, 56, MARBLE),
            arch(0, 0, 26, 48, DARK),
        ),
    castle: () =>
        all(
            path('M-150 0Q-110 52 -70 56H76Q116 48 150 0Z', '#4FA566'),
            turret(28, 50, 20, 138, MARBLE, SLATE),
            box(-24, 50, 78, 84, MARBLE),
            spire(-24, 134, 84, 42, SLATE),
            windows(-28, 72, 54, 60, DARK, 15),
            box(54, 46, 64, 44, '#F3B79A'),
            arch(52, 46, 16, 26, DARK),
            turret(-70, 46, 17, 98, MARBLE, SLATE),
            turret(90, 40, 20, 70, MARBLE, SLATE),
        ),
    'abbey-island': () =>
        all(
            path('M-180 0Q-100 40 -62 92H62Q110 36 180 0Z', '#5C9F66'),
            box(0, 70, 124, 54, STONE),
            arcade(7, 48, 84, 7, 28, DARK),
            taper(0, 124, 128, 84, 22, SLATE),
            turret(0, 130, 24, 42, STONE, SLATE),
            line('M0 210v26', GOLD, 3),
            row(7, -96, 96, (x, index) => [
                box(x, 20, 26, 22 + (index % 3) * 9, MARBLE),
                spire(x, 42 + (index % 3) * 9, 30, 14, SLATE),
            ]),
            box(0, 0, 300, 22, '#CDB48E'),
            row(4, -150, 150, (x) => turret(x, 0, 18, 28, '#CDB48E', SLATE)),
        ),
    capitol: () =>
        all(
            box(0, 0, 230, 54, MARBLE),
            arcade(15, 102, 14, 6, 26, '#A79FB5'),
            box(0, 54, 78, 50, MARBLE),
            arcade(7, 30, 76, 5, 22, '#A79FB5'),
            slab(0, 102, 86, 5, '#DDD3C8'),
            dome(0, 107, 35, MARBLE, 46),
            turret(0, 150, 11, 18, MARBLE, COPPER),
            slab(0, 0, 76, 52, '#A79FB5'),
            columns(6, 35, 0, 8, 52, MARBLE),
            path('M-46 52H46L0 74Z', STONE),
        ),
    parliament: () =>
        all(
            box(0, 0, 270, 50, MARBLE),
            taper(0, 50, 270, 250, 16, '#B5483C'),
            arcade(19, 124, 10, 6, 30, '#A79FB5'),
            box(0, 50, 60, 50, MARBLE),
            arcade(5, 21, 66, 6, 26, '#A79FB5'),
            lathe(0, 100, 'H31Q30 36 3 56L0 96', '#B5483C'),
            [48, 124].map((x) => both(x, (side) => turret(side, 0, 15, 128 - x / 2.5, MARBLE, STONE))),
        ),
    'triumphal-arch': () =>
        all(
            path('M-62 0V128H62V0H26V66A26 26 0 0 1 -26 66V0Z', STONE),
            slab(55, 0, 14, 128, shade(STONE)),
            both(43, (x) => slab(x, 28, 16, 36, SANDSTONE, 3)),
            slab(0, 104, 134, 7, SANDSTONE),
            box(0, 128, 108, 20, STONE),
            slab(0, 126, 134, 6, SANDSTONE),
        ),
    obelisk: () =>
        all(
            box(0, 0, 50, 10, STONE),
            taper(0, 10, 34, 20, 190, MARBLE),
            spire(0, 200, 20, 20, MARBLE),
            slab(0, 186, 4, 6, DARK),
        ),
    lighthouse: () =>
        all(
            taper(0, 0, 54, 30, 140, MARBLE),
            taper(0, 35, 48, 43, 28, BRICK),
            taper(0, 91, 38.5, 34, 26, BRICK),
            slab(0, 140, 44, 6, SLATE, 2),
            box(0, 146, 24, 20, '#FFE070'),
            dome(0, 166, 16, BRICK),
            arch(0, 0, 14, 22, DARK),
        ),
    atomium: () => {
        const atoms = [
            [0, 44],
            [0, 116],
            [0, 188],
            [-62, 80],
            [62, 80],
            [-62, 152],
            [62, 152],
        ];
        const struts = line(
            'M0 0V188L62 152V80L0 44L-62 80V152L0 188M-62 80L62 152M62 80L-62 152M-62 80L-44 0M62 80L44 0',
            '#8FA0C4',
            6,
        );
        return all(
            struts,
            atoms.map(([x, y]) => [
                disc(x, y, 20, '#A9B8D9'),
                disc(x - 2, y + 2, 17, STEEL),
                disc(x - 7, y + 7, 5, '#FFFFFF'),
            ]),
        );
    },
    windmill: () => at(0, 0, 1.15, windmill(25)),
    windmills: () =>
        all(
            slab(0, 0, 600, 10, '#62C45A'),
            at(-185, 8, 0.65, windmill(10)),
            at(150, 8, 0.75, windmill(60)),
            at(-20, 8, 1.15, windmill(35)),
        ),
    santorini: () =>
        all(
            path('M-300 -6V128H-170Q-20 100 110 36L170 -6Z', '#B9775A'),
            row(4, -262, -128, (x, index) => whiteHouse(x, 122 - index * 3, index === 2)),
            row(6, -270, -30, (x, index) => whiteHouse(x, 82 - index * 2, index === 5)),
            row(8, -256, 70, (x, index) => whiteHouse(x, 38 - index * 2, index === 1 || index === 6)),
        ),
    mosque: () =>
        all(
            both(100, (x) => minaret(x, 168, MARBLE, COPPER)),
            box(0, 50, 92, 36, STONE),
            arcade(7, 36, 68, 5, 12, DARK),
            dome(0, 86, 46, COPPER, 48),
            line('M0 134v18', GOLD, 3),
            both(58, (x) => dome(x, 54, 22, COPPER)),
            box(0, 0, 164, 55, STONE),
            arcade(5, 62, 0, 18, 36, DARK),
        ),
    'taj-mahal': () =>
        all(
            both(132, (x) => [minaret(x, 132, MARBLE, MARBLE), onion(x, 130, 9, MARBLE)]),
            box(0, 86, 62, 22, MARBLE),
            onion(0, 104, 42, MARBLE),
            line('M0 204v16', GOLD, 3),
            both(58, (x) => [box(x, 80, 24, 16, MARBLE), onion(x, 95, 15, MARBLE)]),
            box(0, 0, 168, 84, MARBLE),
            slab(0, 0, 62, 100, '#FFFFFF'),
            arch(0, 14, 40, 72, '#B9B0CC'),
            [44, 69].map((x) => both(x, (side) => row(2, 18, 50, (y) => arch(side, y, 14, 25, '#B9B0CC')))),
            slab(0, 0, 290, 14, STONE),
        ),
    palace: () =>
        all(
            box(0, 0, 230, 42, BRICK),
            arcade(3, 56, 0, 22, 30, '#6E2A2E'),
            slab(0, 42, 238, 6, MARBLE),
            slab(0, 48, 160, 34, '#6E2A2E'),
            columns(7, 78, 48, 7, 34, BRICK),
            eaves(0, 80, 214, 22, GOLD),
            box(0, 101, 130, 18, '#2F8F8A'),
            eaves(0, 117, 180, 36, GOLD),
        ),
    pagoda: () =>
        all(
            row(5, 0, 132, (y, tier) => [
                box(0, y, 70 - tier * 9, 26, BRICK),
                arch(-1, y + 4, 10, 16, '#FFE9B0'),
                eaves(0, y + 22, 108 - tier * 12, 14, SLATE),
            ]),
            spire(0, 166, 8, 44, GOLD),
        ),
    stupa: () => stupa(GOLD, MARBLE),
    stupas: () =>
        all(
            at(-150, 0, 0.55, stupa('#D98A5C', '#C9744E')),
            at(140, 0, 0.65, stupa('#D98A5C', '#C9744E')),
            stupa(GOLD, '#D98A5C'),
            at(105, 175, 0.3, balloon('#F4513F')),
        ),
    'angkor-wat': () =>
        all(
            both(112, (x) => lotusTower(x, 46, 0.75)),
            both(58, (x) => lotusTower(x, 62, 0.9)),
            lotusTower(0, 80, 1.2),
            box(0, 0, 230, 56, '#A98468'),
            box(0, 0, 330, 32, '#B99677'),
            arcade(21, 152, 6, 6, 18, '#4F3C3A'),
        ),
    petra: () => {
        const rose = '#F2A98A';
        const cliffs = [
            slab(0, 0, 600, 280, '#C9705A'),
            path('M-300 0V280H-120L-150 200L-124 130L-158 60L-140 0Z', '#9F5048'),
            path('M300 0V280H130L156 210L128 120L160 50L146 0Z', '#9F5048'),
        ];
        const upper = [
            both(62, (x) => [
                box(x, 112, 40, 62, rose),
                slab(x, 120, 16, 44, '#B25F50'),
                path(`M${x * 1.4} 174H${x * 0.6}V196Z`, tint(rose)),
            ]),
            box(0, 112, 46, 66, rose),
            slab(0, 128, 16, 40, '#B25F50'),
            spire(0, 178, 56, 22, tint(rose)),
            disc(0, 205, 7, rose),
        ];
        return all(
            cliffs,
            slab(0, 0, 190, 222, '#B25F50'),
            upper,
            columns(6, 76, 0, 13, 88, rose),
            slab(0, 0, 20, 56, '#5A3038'),
            slab(0, 86, 176, 27, rose),
            path('M-62 98H62L0 126Z', tint(rose)),
        );
    },
    'burj-khalifa': () =>
        all(
            [
                [-22, 70],
                [22, 96],
                [-13, 126],
                [12, 152],
                [-5, 180],
                [3, 202],
            ].map(([x, height]) => slab(x, 0, 15, height, x > 0 ? '#A9BEE0' : STEEL, 5)),
            taper(0, 0, 12, 5, 218, '#EEF4FF'),
            spire(0, 216, 5, 44, STEEL),
        ),
    'petronas-towers': () => {
        const tower = (x) => [
            [
                [44, 140],
                [36, 166],
                [27, 186],
                [17, 202],
            ].map(([width, height]) => box(x, 0, width, height, STEEL)),
            row(13, 10, 132, (y) => slab(x, y, 44, 2.5, '#7F96C9')),
            spire(x, 202, 9, 44, STEEL),
        ];
        return all(line('M-22 96H22M-20 66L0 94L20 66', STEEL, 4), both(40, tower));
    },
    'marina-bay': () =>
        all(
            row(3, -62, 62, (x) => [taper(x, 0, 50, 36, 150, STEEL), windows(x - 2, 10, 28, 138, '#5C9FE0', 8)]),
            row(9, -70, 84, (x) => disc(x, 166, 6, '#37BF55')),
            path('M-92 164H122Q104 148 80 148H-80Q-92 152 -92 164Z', MARBLE),
        ),
    needle: () =>
        all(
            lathe(0, 0, 'H20Q7 50 5 196H0', '#EEF0F7'),
            oval(0, 158, 25, 11, STEEL),
            slab(0, 155, 50, 6, SLATE, 3),
            oval(0, 170, 15, 6, '#EEF0F7'),
            disc(0, 198, 6, STEEL),
            spire(0, 202, 5, 52, BRICK),
        ),
    'gateway-arch': () =>
        all(
            path('M-112 0Q0 440 112 0H94Q0 424 -94 0Z', '#EEF4FF'),
            path('M0 220Q56 220 112 0H103Q52 214 0 216Z', '#B5C3E0'),
        ),
    'golden-gate': () => {
        const red = '#E8452F';
        const cableHeight = (x) =>
            Math.abs(x) < 120 ? 62 + (x / 120) ** 2 * 118 : 46 + ((300 - Math.abs(x)) / 180) ** 2 * 134;
        const cable = `M-300 46${row(60, -290, 300, (x) => `L${x} ${cableHeight(x)}`)}`;
        const tower = (x) => [
            both(11, (side) => box(x + side, 0, 9, 184, red)),
            row(4, 78, 174, (y) => slab(x, y, 26, 9, red)),
            slab(x, 0, 42, 10, STONE),
        ];
        return all(
            line(
                row(41, -300, 300, (x) => `M${x} 44V${cableHeight(x)}`),
                red,
                1,
            ),
            line(cable, red, 3),
            slab(0, 38, 600, 8, shade(red)),
            both(120, tower),
        );
    },
    'statue-of-liberty': () => {
        const green = '#63CDB0';
        const crown = at(
            0,
            186,
            1,
            row(7, -75, 75, (degrees) => turned(degrees, spire(0, 7, 5, 17, green))),
        );
        const torch = [
            line('M-12 164L-26 214', green, 9),
            slab(-27, 216, 15, 5, shade(green), 2),
            onion(-27, 220, 7, GOLD),
        ];
        return all(
            box(0, 0, 130, 18, '#CDB48E'),
            taper(0, 18, 64, 48, 52, STONE),
            arcade(3, 12, 40, 6, 18, DARK),
            slab(0, 68, 58, 7, shade(STONE)),
            torch,
            taper(0, 75, 44, 30, 96, green),
            line('M-14 164Q8 140 18 110M-14 130Q0 110 4 80', shade(green)),
            at(20, 134, 1, turned(-14, slab(0, 0, 15, 28, tint(green), 2))),
            crown,
            oval(0, 182, 9, 12, green),
        );
    },
    pyramids: () => {
        const pyramid = (x, size) =>
            at(
                x,
                0,
                size,
                path('M-100 0L0 118L100 0Z', '#FFD98A'),
                path('M34 0L0 118L100 0Z', '#D9984A'),
                faded(0.35, line('M-76 28H26M-52 56H18M-28 84H10', '#B97F3C', 1.5)),
            );
        return all(pyramid(-135, 0.8), pyramid(150, 0.6), pyramid(5, 1.45));
    },
    'step-pyramid': () =>
        all(
            row(8, 0, 105, (y, step) =>
                taper(0, y, 290 - step * 27, 280 - step * 27, 15.5, step % 2 ? '#D8C49A' : '#E6D4AC'),
            ),
            taper(0, 0, 62, 34, 120, MARBLE),
            faded(
                0.4,
                row(14, 6, 114, (y) => slab(0, y, 46 - y / 5, 2, DARK)),
            ),
            box(0, 120, 66, 36, '#E6D4AC'),
            slab(0, 146, 72, 4, '#B9A47C'),
            slab(0, 120, 16, 20, DARK),
        ),
    moai: () =>
        all(
            slab(0, 0, 420, 12, '#6F687E', 4),
            moai(-160, 0.9),
            moai(160, 0.85),
            moai(-84, 1.1),
            moai(84, 1.05),
            moai(0, 1.35),
        ),
    'opera-house': opera,
    yurts: () =>
        [
            [-92, 0.85],
            [92, 0.85],
            [0, 1.25],
        ].map(([x, size]) =>
            at(
                x,
                -4,
                size,
                box(0, 0, 78, 28, MARBLE),
                taper(0, 28, 84, 14, 22, '#FFFFFF'),
                slab(0, 22, 78, 4, '#2F92F0'),
                slab(0, 0, 16, 21, BRICK),
            ),
        ),
    balloons: () => {
        const chimney = (x, index) =>
            at(
                x,
                0,
                0.7 + ((index * 7) % 5) / 8,
                lathe(0, 0, 'H32Q16 30 10 74H0', '#F3CFA0'),
                spire(0, 70, 32, 22, '#A9775A'),
                arch(-3, 26, 8, 13, '#8A5A48'),
            );
        return all(
            row(8, -250, 250, chimney),
            at(-10, 112, 1.05, balloon('#F4513F')),
            at(-130, 140, 0.6, balloon('#7B4FE4')),
            at(105, 126, 0.7, balloon('#19B5A5')),
        );
    },
};

function balloon(color) {
    const skin = (width, paint) => at(0, 18, `${width} 1`, path('M-8 0C-70 60 -40 104 0 104C40 104 70 60 8 0Z', paint));
    return all(
        line('M-6 8L-8 20M6 8L8 20', '#6B4632', 1.5),
        slab(0, 0, 15, 11, '#A86A48', 2),
        skin(1, color),
        skin(0.66, '#FFF4DA'),
        skin(0.28, color),
    );
}
