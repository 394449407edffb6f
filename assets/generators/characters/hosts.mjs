// The nine quiz hosts, each calm, cheering and sad.
import { both, DARK, drawHost, line, oval, shape, soft } from './_host_figure.mjs';

const CREAM = '#FFEBD0';
const SNOW = '#FAF7FF';
const SLATE = '#474466';

const NOSE = shape('M-6 68q6 -3 12 0q0 6 -6 7q-6 -1 -6 -7Z', DARK) + oval(1.5, 69, 2.2, 1, 'white/45');
const muzzle = (color) => oval(0, 79, 18, 15, color);
const roundEars = (outer, inner) => both(oval(32, 32, 14, 14, soft(outer)) + oval(32, 33, 7.5, 7.5, inner));

function mane() {
    const tuft = (_, index) => `<g transform="rotate(${index * 30} 0 58)">${oval(0, 21, 15, 15, '#B85A2B')}</g>`;
    return `<g transform="scale(1.1 1)">${Array.from({ length: 12 }, tuft).join('')}</g>`;
}

const owl = {
    fur: '#A9703F',
    belly: CREAM,
    limbs: '#86522D',
    feet: 'orange',
    scarf: 'teal',
    hasBeak: true,
    eyeSpacing: 19,
    ears: both(shape('M14 30Q30 26 42 14Q48 30 40 50Z', soft('#86522D'))),
    markings: both(oval(18, 61, 20, 20, CREAM)) + both(oval(19, 60, 13, 13, 'white')),
    front:
        both('<circle cx="19" cy="60" r="14" fill="none" stroke="gold" stroke-width="3"/>') +
        line('M-5 58q5 -3 10 0', 'gold', 3),
};

const penguin = {
    fur: '#3E4A80',
    belly: SNOW,
    feet: 'orange',
    scarf: 'red',
    hasBeak: true,
    markings: shape('M0 52C8 34 35 40 36 68Q34 96 0 97Q-34 96 -36 68C-35 40 -8 34 0 52Z', SNOW),
    front: `${shape('M-24 30L-31 15Q0 0 31 15L24 30Z', soft(SNOW))}${shape('M-25 25Q0 19 25 25V32Q0 41 -25 32Z', 'ink')}
        ${line('M-24 26Q0 20 24 26', 'gold', 3)}${oval(0, 15, 4, 4, 'gold')}`,
};

const dog = {
    fur: '#EDB677',
    belly: CREAM,
    scarf: 'green',
    back: line('M30 140q20 -2 20 -20', '#A8653A', 9),
    markings: shape('M-4 30h8q1 26 10 38h-28q9 -12 10 -38Z', CREAM) + muzzle(CREAM),
    front: `${both(shape('M28 34Q48 30 55 58Q57 76 46 76Q35 72 35 54Z', soft('#A8653A')))}${NOSE}
        ${shape('M-26 32Q-26 8 0 8T26 32Z', soft('#E6D3A0'))}${shape('M-26 24h52v8h-52Z', '#8A6238')}
        ${shape('M-37 35Q0 21 37 35Q0 43 -37 35Z', soft('#E6D3A0'))}`,
};

const lion = {
    fur: '#FBBB45',
    belly: CREAM,
    scarf: 'purple',
    back: line('M30 142q24 2 22 -16', '#FBBB45', 5) + oval(52, 123, 6, 8, '#B85A2B'),
    ears: mane() + both(oval(29, 33, 11, 11, soft('#FBBB45')) + oval(29, 34, 5.5, 5.5, '#E08A35')),
    head: oval(0, 64, 39, 35, soft('#FBBB45')),
    markings: muzzle(CREAM),
    front: NOSE,
};

const bear = {
    fur: '#9C6644',
    belly: '#E8C39A',
    scarf: 'red',
    ears: roundEars('#9C6644', '#E8C39A'),
    markings: muzzle('#F0D2AE'),
    front: NOSE,
};

const llama = {
    fur: '#FFF0DC',
    belly: 'white',
    feet: '#B98A63',
    scarf: 'pink',
    ears: both(`<g transform="rotate(16 24 36)">
        ${oval(24, 23, 9, 20, soft('#FFF0DC'))}${oval(24, 23, 4, 13, '#F5B1AE')}</g>`),
    head: oval(0, 64, 39, 37, soft('#FFF0DC')),
    markings: muzzle('#EFCFAA'),
    front: `${line('M-4.5 69L0 73L4.5 69M0 73v3', DARK, 2.4)}
        ${shape('M-27 40Q-22 18 0 18T27 40Q0 33 -27 40Z', soft('teal'))}
        ${line('M-27 41Q0 33 27 41', 'red', 6)}${line('M-17 30l5.7 -4l5.7 3l5.6 -4l5.6 4l5.7 -3l5.7 4', 'gold', 2.4)}
        ${oval(0, 15, 6, 6, soft('gold'))}`,
};

const fox = {
    fur: '#FF8A33',
    belly: CREAM,
    feet: '#6B3F35',
    scarf: 'blue',
    back:
        shape('M24 148Q66 156 64 112Q36 112 24 134Z', soft('#FF8A33')) +
        shape('M64 112Q65 124 61 133Q48 128 46 116Q54 112 64 112Z', CREAM),
    ears: both(shape('M10 32Q22 12 39 7Q48 26 40 50Z', soft('#FF8A33')) +
        shape('M21 32Q27 21 36 17Q40 28 37 41Z', '#6B3F35')),
    head: shape('M0 27Q38 27 42 60L50 72Q34 100 0 100T-50 72L-42 60Q-38 27 0 27Z', soft('#FF8A33')),
    markings: shape('M0 72Q16 62 50 72Q34 100 0 100T-50 72Q-16 62 0 72Z', CREAM),
    eyeY: 57,
    front: NOSE,
};

const panda = {
    fur: SNOW,
    belly: 'white',
    limbs: SLATE,
    scarf: 'red',
    closedEyeColor: 'white',
    eyeSpacing: 18,
    ears: roundEars(SLATE, DARK),
    markings: both(`<g transform="rotate(-24 19 60)">${oval(19, 61, 11.5, 14, '#625E87')}</g>`),
    front: NOSE,
};

const koala = {
    fur: '#A9AFC4',
    belly: SNOW,
    scarf: 'gold',
    eyeSpacing: 20,
    mouthY: 81,
    ears: both(oval(40, 38, 21, 21, soft('#A9AFC4')) + oval(41, 39, 13, 13, '#F3D3DF')),
    front: oval(0, 65, 9.5, 12.5, soft(SLATE)) + oval(2.5, 59, 3, 2.4, 'white/35'),
};

const HOSTS = {
    general: owl,
    flags: penguin,
    countries: dog,
    africa: lion,
    north_america: bear,
    south_america: llama,
    europe: fox,
    asia: panda,
    oceania: koala,
};

/** The doors that cover the board before a quiz show its host at this size. */
const LARGE_SIZE = 260;

export default function (build) {
    for (const [name, host] of Object.entries(HOSTS)) {
        const key = `Assets/Images/MiniGames/host_avatar_${name}`;
        build.sprite(key, drawHost(host, 'calm'), { atlas: 'none' });
        build.sprite(`${key}_large`, drawHost(host, 'calm', LARGE_SIZE), { atlas: 'none' });
        build.sprite(`${key}_happy`, drawHost(host, 'happy'), { atlas: 'none' });
        build.sprite(`${key}_sad`, drawHost(host, 'sad'), { atlas: 'none' });
    }
}
