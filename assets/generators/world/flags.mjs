import { flagUrl } from '../questions/_names.mjs';
import { MEMBERS } from './_countries.mjs';
import { flagSvg } from './_flag_svg.mjs';

export default function (build) {
    for (const code of MEMBERS.map((country) => country.cca2.toLowerCase())) {
        const svg = flagSvg(build, code).replace('<svg ', '<svg data-verbatim="" ');
        build.png(`Assets/Images/Countries/Flags/${code}`, svg, { backendCopy: `images/${flagUrl(code)}` });
    }
}
