#include "engine/render/preload.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/graphics/drawable.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/template.hpp"
#include "engine/tasks/worker.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/graphic.hpp"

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
        if (key.ends_with("/*")) {
            // A folder may hold pictures or models as well as descriptions.
            for (const std::string& each : _library.Keys(key.substr(0, key.size() - 2))) {
                Visit(each);
            }
            return;
        }
        if (auto sprite = _library.Find<Sprite>(key)) {
            Art.push_back(std::move(sprite));
        } else if (auto model = _library.Find<Model>(key)) {
            Art.push_back(std::move(model));
        } else if (auto copied = _library.Find<Template>(key)) {
            // Parsed here, it is not parsed again when it is first copied.
            Art.push_back(std::move(copied));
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

HeldAssets Collect(const std::vector<std::string>& keys, AssetLibrary& library) {
    ArtCollector collector(library);
    for (const std::string& key : keys) {
        collector.Visit(key);
    }
    return std::move(collector.Art);
}

/// Gathers the textures of what it is shown, each once.
class PictureCollector final : public AssetVisitor {
public:
    bool Visit(const std::shared_ptr<Asset>& asset) override {
        if (!_seen.insert(asset.get()).second) {
            return false;
        }
        if (auto texture = std::dynamic_pointer_cast<Texture>(asset)) {
            Add(std::move(texture));
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(asset.get())) {
            Add(sprite->GetTexture());
        } else if (const auto* model = dynamic_cast<const Model*>(asset.get())) {
            for (const Model::Part& part : model->Parts) {
                for (const Surface& surface : part.Surfaces) {
                    if (surface.Look && surface.Look->Picture) {
                        Add(surface.Look->Picture->GetTexture());
                    }
                    if (surface.MappedPicture) {
                        Add(surface.MappedPicture->GetTexture());
                    }
                }
            }
        }
        return true;
    }

    /// Those of the node's components, and of its children's.
    void VisitTree(const Node& node) {
        for (const auto& component : node.OwnedComponents()) {
            if (const ComponentType* type = ComponentRegistry::Of(*component)) {
                type->VisitAssets(*component, *this);
            }
        }
        for (const auto& child : node.OwnedChildren()) {
            VisitTree(*child);
        }
    }

    std::vector<std::shared_ptr<Texture>> Pictures;

private:
    void Add(std::shared_ptr<Texture> texture) {
        if (texture && _added.insert(texture.get()).second) {
            Pictures.push_back(std::move(texture));
        }
    }

    std::set<const Asset*> _seen;
    std::set<const Texture*> _added;
};

/// Those of sprites and models alike, each once.
std::vector<std::shared_ptr<Texture>> PicturesOf(const HeldAssets& art) {
    PictureCollector collector;
    for (const auto& asset : art) {
        collector.Visit(asset);
    }
    return std::move(collector.Pictures);
}

} // namespace

Task<Readied> ReadyArt(std::vector<std::string> keys) {
    HeldAssets art =
        co_await Worker::Run([keys = std::move(keys), library = &Resources()] { return Collect(keys, *library); });
    std::vector<std::shared_ptr<Texture>> pictures = PicturesOf(art);
    co_return co_await ReadyPictures(std::move(pictures), std::move(art));
}

Task<Readied> ReadyPictures(std::vector<std::shared_ptr<Texture>> pictures, HeldAssets along) {
    auto readied = std::make_shared<ReadiedArt>(std::move(along), ReadiedPictures(std::move(pictures)));
    co_await readied->Pictures.Prepared();
    co_return readied;
}

std::vector<std::shared_ptr<Texture>> PicturesHeldBy(const Node& root) {
    PictureCollector collector;
    collector.VisitTree(root);
    return std::move(collector.Pictures);
}

} // namespace kelmora
