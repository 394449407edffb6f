import { MEMBERS } from './_countries.mjs';

export default function (build) {
    for (const code of MEMBERS.map((country) => country.cca2.toLowerCase())) {
        const svg = build.readText(`node_modules/flag-icons/flags/4x3/${code}.svg`);
        build.png(`Assets/Images/Countries/Flags/${code}`, svg.replace('<svg ', '<svg data-verbatim="" '));
    }
}
