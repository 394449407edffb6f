#include "engine/render/preload.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/render/model.hpp"
#include "engine/tasks/worker.hpp"

#include <set>

namespace kelmora {

namespace {

constexpr std::array DESCRIPTION_EXTENSIONS = {".scene.json", ".template.json", ".json"};

/// Takes every text of a description for a possible key.
class ArtCollector {
public:
    explicit ArtCollector(AssetLibrary& library) : _library(library) {}

    void Visit(const std::string& key) {
        if (!_visited.insert(key).second) {
            return;
        }
        try {
            Load(key);
        } catch (const std::runtime_error&) {
            // The real load meets the same fault, and knows where to report it.
        }
    }

    HeldAssets Art;

private:
    void Load(const std::string& key) {
        if (auto sprite = _library.Find<Sprite>(key)) {
            Art.push_back(std::move(sprite));
        } else if (auto model = _library.Find<Model>(key)) {
            Art.push_back(std::move(model));
        }
        for (const char* extension : DESCRIPTION_EXTENSIONS) {
            if (const auto description = _library.Find<TextAsset>(key + extension)) {
                VisitTexts(JsonValue::Parse(description->Bytes));
            }
        }
    }

    void VisitTexts(const JsonValue& json) {
        if (json.GetKind() == JsonValue::Kind::Text) {
            Visit(json.AsText());
        } else if (json.GetKind() == JsonValue::Kind::List) {
            for (const JsonValue& item : json.Items()) {
                VisitTexts(item);
            }
        } else if (json.GetKind() == JsonValue::Kind::Object) {
            for (const auto& [name, value] : json.Entries()) {
                VisitTexts(value);
            }
        }
    }

    AssetLibrary& _library;
    std::set<std::string> _visited;
};

} // namespace

Task<HeldAssets> PreloadArt(std::vector<std::string> keys) {
    return Worker::Run([keys = std::move(keys), library = &Resources()] {
        ArtCollector collector(*library);
        for (const std::string& key : keys) {
            collector.Visit(key);
        }
        return std::move(collector.Art);
    });
}

} // namespace kelmora
