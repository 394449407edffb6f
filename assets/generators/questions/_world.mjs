// The members of the United Nations: what world-countries knows of them, with assets/questions/countries.yaml on top.
import { MEMBERS } from '../world/_countries.mjs';

export const EXTREME = 4;

export function words(text) {
    return text.trim().split(/\s+/);
}

export class World {
    #byCode;

    constructor(build) {
        this.table = build.readYaml('assets/questions/countries.yaml');
        const codeOf = new Map(MEMBERS.map((source) => [source.cca3, source.cca2]));
        this.countries = MEMBERS.map((source) => this.#describe(source, codeOf));
        this.#byCode = new Map(this.countries.map((country) => [country.code, country]));
    }

    country(code) {
        if (!this.#byCode.has(code)) throw new Error(`"${code}" is no member of the United Nations`);
        return this.#byCode.get(code);
    }

    #describe(source, codeOf) {
        const { fame, withArticle, middles, capitals } = this.table;
        const code = source.cca2;
        const name = source.name.common;
        const capital = (capitals.spellings[code] ?? source.capital[0]).replaceAll("'", '’');
        const [lat, lng] = middles[code] ?? source.latlng;
        return {
            code,
            name,
            article: words(withArticle).includes(code) ? 'the ' : '',
            continent: continentOf(source),
            fame: fame.findIndex((codes) => words(codes).includes(code)) + 1 || EXTREME,
            capital: words(capitals.leftOut).includes(code) ? undefined : capital,
            middle: { lat, lng },
            neighbours: source.borders.map((border) => codeOf.get(border)).filter(Boolean),
            isLandlocked: source.landlocked,
        };
    }
}

function continentOf({ region, subregion }) {
    if (region !== 'Americas') return region;
    return subregion === 'South America' ? 'SouthAmerica' : 'NorthAmerica';
}
