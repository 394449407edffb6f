// The rounded, sliced plates of the landmark cards and of the rewards.
const PLATES = {
    'upgrades/card_default': { rim: 'blue-light', top: '#F0F8FF', bottom: '#BFE2FF', lip: 'blue' },
    'upgrades/card_affordable': { rim: 'orange-light', top: '#FFF1A8', bottom: 'gold', lip: 'orange-dark' },
    'upgrades/card_purchased': { rim: 'green-light', top: '#F0FDEE', bottom: '#B4EEB6', lip: 'green-dark' },
    'rewards/plate': { rim: 'gold', top: 'white', bottom: '#FFE9B0', lip: 'gold-dark' },
};

const plate = ({ rim, top, bottom, lip }) => `
<svg viewBox="0 0 96 120" data-border="24 24 24 28">
  <linearGradient id="face" x2="0" y2="1"><stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>
  <rect y="5" width="96" height="115" rx="20" fill="${lip}"/>
  <rect width="96" height="115" rx="20" fill="${rim}"/>
  <rect x="4" y="4" width="88" height="107" rx="16" fill="url(#face)"/>
</svg>`;

// The next landmark's card is drawn 1.3 times its size for as long as it is the next, so its plates have the pixels
// of that size: at the usual 3 a unit they would ask for their page's whole copy, and keep it on the device.
const CARD_SCALE = 4;

export default function (build) {
    for (const [key, colors] of Object.entries(PLATES)) {
        build.sprite(key, plate(colors), key.startsWith('upgrades/') ? { scale: CARD_SCALE } : {});
    }
}
