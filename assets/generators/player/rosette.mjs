// The golden, scalloped disc behind the avatar of a player who has reached a new level.
const PETALS = 16;

export default function (build) {
    const petals = (radius, fill) =>
        Array.from({ length: PETALS }, (_, i) => {
            const angle = (2 * Math.PI * i) / PETALS;
            return `<circle cx="${122 + 96 * Math.cos(angle)}" cy="${122 + 96 * Math.sin(angle)}" r="${radius}" fill="${fill}"/>`;
        }).join('');
    build.sprite(
        'profile/rosette',
        `<svg viewBox="0 0 244 244">
          ${petals(25, 'gold-dark')}${petals(21, 'gold')}
          <circle cx="122" cy="122" r="100" fill="gold"/>
          <circle cx="122" cy="122" r="99" fill="none" stroke="gold-light" stroke-width="6" stroke-dasharray="0 19.44" stroke-linecap="round"/>
        </svg>`,
    );
}
