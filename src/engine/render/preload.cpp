#include "engine/render/preload.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/render/model.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/template.hpp"
#include "engine/tasks/worker.hpp"
#include "engine/ui/graphic.hpp"

#include <set>

namespace kelmora {

namespace {

/// Beside each built scene, template and data asset: the pictures, models and templates that it names, directly and
/// through what it names in turn. A template's list holds the template itself.
constexpr std::string_view ART_LIST_EXTENSION = ".art.json";

struct ArtList {
    std::vector<std::string> Pictures;
    std::vector<std::string> Models;
    std::vector<std::string> Templates;
    KELMORA_MEMBERS(ArtList, Pictures, Models, Templates)
};

/// Loads what the asset build listed for descriptions, and pictures and models given by their own keys.
class ArtCollector {
public:
    explicit ArtCollector(AssetLibrary& library) : _library(library) {}

    void Visit(const std::string& key) {
        if (!_visited.insert(key).second) {
            return;
        }
        try {
            if (const auto list = _library.Find<TextAsset>(key + std::string(ART_LIST_EXTENSION))) {
                const auto art = Json::Read<ArtList>(list->Bytes);
                LoadEach<Sprite>(art.Pictures);
                LoadEach<Model>(art.Models);
                // Parsed here, a template is not parsed again when it is first copied.
                LoadEach<Template>(art.Templates);
            } else if (!Load<Sprite>(key)) {
                Load<Model>(key);
            }
        } catch (const std::runtime_error&) {
            // The real load meets the same fault, and knows where to report it.
        }
    }

    HeldAssets Art;

private:
    template <class T>
    void LoadEach(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            try {
                Load<T>(key);
            } catch (const std::runtime_error&) {
                // As above.
            }
        }
    }

    template <class T>
    bool Load(const std::string& key) {
        std::shared_ptr<Asset> asset = _library.Find<T>(key);
        if (!asset) {
            return false;
        }
        if (_held.insert(asset.get()).second) {
            Art.push_back(std::move(asset));
        }
        return true;
    }

    AssetLibrary& _library;
    std::set<std::string> _visited;
    std::set<const Asset*> _held;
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

Task<Readied> ReadyPictures(std::vector<std::shared_ptr<Texture>> pictures, HeldAssets along, ReadiedMeshes meshes) {
    auto readied =
        std::make_shared<ReadiedArt>(std::move(along), ReadiedPictures(std::move(pictures)), std::move(meshes));
    co_await readied->Pictures.Prepared();
    co_return readied;
}

// The detail is told first, so that what is readied is halved as the showing shows it.
Task<Readied> ReadyDrawnBelow(Node& root, std::vector<std::shared_ptr<Texture>> more,
                              const std::function<bool(const std::shared_ptr<Texture>&)>& keep) {
    Graphic::NoteDetailBelow(root);
    std::vector<std::shared_ptr<Texture>> pictures = PicturesHeldBy(root);
    pictures.insert(pictures.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    if (keep) {
        std::erase_if(pictures, [&](const std::shared_ptr<Texture>& picture) { return !keep(picture); });
    }
    ReadiedMeshes meshes = Renderer::ReadyMeshesBelow(root);
    Task<Readied> readying = ReadyPictures(std::move(pictures), {}, std::move(meshes));
    Graphic::DrawAheadBelow(root);
    return readying;
}

ReadiedInTurn::ReadiedInTurn(std::vector<Readying> showings)
    : _showings(std::move(showings)), _readied(_showings.size()) {
    Ready(0);
}

void ReadiedInTurn::Begin(size_t index) {
    for (size_t before = 0; before < std::min(index, _readied.size()); ++before) {
        _readied[before] = {};
    }
    // A showing that begins before its readying was asked for, which no one should do, has it now.
    Ready(index);
    Ready(index + 1);
}

void ReadiedInTurn::Ready(size_t index) {
    if (index < _showings.size() && _showings[index]) {
        _readied[index] = std::exchange(_showings[index], nullptr)();
    }
}

std::vector<std::shared_ptr<Texture>> PicturesHeldBy(const Node& root) {
    PictureCollector collector;
    collector.VisitTree(root);
    return std::move(collector.Pictures);
}

} // namespace kelmora
