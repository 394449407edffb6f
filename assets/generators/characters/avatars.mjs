// The players' pictures: an animal on a coloured disc.
import { lighten } from '#palette';

const AVATARS = [
    ['fox', 'gold-light'],
    ['panda', 'green-light'],
    ['cat-face', 'purple-light'],
    ['dog-face', 'blue-light'],
    ['frog', 'pink-light'],
    ['tiger-face', 'teal-light'],
    ['rabbit-face', 'red-light'],
    ['monkey-face', 'orange-light'],
];

export default function (build) {
    for (const [index, [icon, color]] of AVATARS.entries()) {
        const svg = `<svg viewBox="0 0 112 112">
            <radialGradient id="disc" cy=".35" r=".7">
                <stop stop-color="${lighten(color, 0.6)}"/><stop offset="1" stop-color="${color}"/>
            </radialGradient>
            <circle cx="56" cy="56" r="55.6" fill="url(#disc)"/>
            <image href="icons/${icon}" x="16" y="13" width="80"/>
        </svg>`;
        const number = String(index).padStart(2, '0');
        // On a page of its own: the board shows only the player's.
        build.sprite(`Assets/Images/MiniGames/player_avatar_${number}`, svg, { atlas: 'own' });
    }
}
