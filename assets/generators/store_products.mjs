// What the local backend lists for the store. Prices belong to the platform's billing, not to us.
const COINS = 0;
const TICKETS = 1;

const PRODUCTS = [
    { name: 'day_trip', coins: 50_000, tickets: 10 },
    { name: 'weekend_break', coins: 150_000, tickets: 30 },
    { name: 'grand_tour', coins: 400_000, tickets: 80 },
    { name: 'round_the_world', coins: 1_000_000, tickets: 200, bestValue: true },
];

export default function (build) {
    const products = PRODUCTS.map(({ name, coins, tickets, bestValue = false }, index) => ({
        Id: `kelmora.${name}`,
        InternalName: name,
        BestValue: bestValue,
        SortOrder: index + 1,
        BundleItems: [
            { Type: COINS, Amount: coins },
            { Type: TICKETS, Amount: tickets },
        ],
    }));
    build.backend.json('products', products);
}
