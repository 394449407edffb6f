/*
 * Loads the countries from JSON and finds a name by walking the list from the front, so the first
 * of two entries with one code wins and an unknown code gives nullopt.
 */
#include "quiz/model/country_registry.hpp"

namespace kelmora {

void CountryRegistry::InjestJSON(const TextAsset& json) {
    Countries = Json::Read<std::vector<CountryInfo>>(json.Bytes);
}

std::optional<std::string> CountryRegistry::GetCountryFromCountryCode(std::string_view countryCode) const {
    for (const CountryInfo& country : Countries) {
        if (EqualsIgnoringCase(country.Alpha2, countryCode)) {
            return country.Name;
        }
    }
    return std::nullopt;
}

} // namespace kelmora
