#pragma once

#include "engine/assets/asset.hpp"

namespace kelmora {

struct CountryInfo {
    std::string Name;
    std::string Alpha2;
    std::string Alpha3;
    KELMORA_MEMBERS(CountryInfo, Named("name", Name), Named("alpha2", Alpha2), Named("alpha3", Alpha3))
};

/// A data asset of countries' names and codes.
struct CountryRegistry final : Asset {
    /// Replaces the countries by those of a JSON list.
    void InjestJSON(const TextAsset& json);
    /// By its two-letter code, in either case.
    std::optional<std::string> GetCountryFromCountryCode(std::string_view countryCode) const;

    std::vector<CountryInfo> Countries;
    KELMORA_MEMBERS(CountryRegistry, Countries)
};

} // namespace kelmora
