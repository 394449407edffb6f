// The daily mission's clipboard on the board, and what lies on its sheet.
const clipboard = (face, lip) => `
<svg viewBox="0 0 60 70">
  <rect x="1" y="9" width="58" height="61" rx="14" fill="${lip}"/>
  <rect x="2.5" y="7.5" width="55" height="57" rx="12.5" fill="${face}" stroke="white" stroke-width="3"/>
  <rect x="9" y="14" width="42" height="45" rx="7" fill="white"/>
  <path d="M18 13a5 5 0 0 1 5-6h1a6 6 0 0 1 12 0h1a5 5 0 0 1 5 6q0 4-4 4H22q-4 0-4-4Z" fill="gold" stroke="gold-dark" stroke-width="1.5"/>
  <circle cx="30" cy="7" r="2.2" fill="gold-dark"/>
</svg>`;

const task = (y, isDone) => `
  <circle cx="8" cy="${y}" r="4.6" fill="${isDone ? 'green' : 'mist'}"/>
  <path d="M5.8 ${y}l1.7 1.8l2.8-3.4" fill="none" stroke="white" stroke-width="1.6" stroke-linecap="round"/>
  <path d="M17.5 ${y}H32" stroke="muted-light" stroke-width="4" stroke-linecap="round"/>`;

const sheet = (content) => `<svg viewBox="0 0 38 38">${content}</svg>`;

export default function (build) {
    build.sprite('missions/clipboard', clipboard('orange', 'orange-dark'));
    build.sprite('missions/clipboard_claimed', clipboard('teal', 'teal-dark'));
    build.sprite('missions/sheet_ongoing', sheet(task(7, true) + task(19, false) + task(31, false)));
    build.sprite('missions/sheet_completed', sheet('<image href="icons/wrapped-gift" width="38"/>'));
    build.sprite(
        'missions/sheet_claimed',
        sheet('<circle cx="19" cy="19" r="16" fill="green"/><image href="kit/tick" x="9" y="9" width="20"/>'),
    );
}
