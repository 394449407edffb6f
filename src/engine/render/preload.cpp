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

    /// Those of the node's components that `counts` takes, and of its children's when they are active or `inactive`
    /// says so.
    void VisitTree(const Node& node, Inactive inactive, bool (*counts)(const Component&) = nullptr) {
        for (const auto& component : node.OwnedComponents()) {
            const ComponentType* type = ComponentRegistry::Of(*component);
            if (type && (!counts || counts(*component))) {
                type->VisitAssets(*component, *this);
            }
        }
        for (const auto& child : node.OwnedChildren()) {
            if (inactive == Inactive::Include || child->ActiveSelf()) {
                VisitTree(*child, inactive, counts);
            }
        }
    }

    std::set<const Texture*> Set() const { return _added; }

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

/// Whether a component draws what it holds: what other components hold is not shown by holding it.
bool Draws(const Component& component) {
    return dynamic_cast<const Graphic*>(&component) || dynamic_cast<const Drawable*>(&component) ||
           dynamic_cast<const MeshRenderer*>(&component);
}

/// What is no longer shown lets go of its pictures a while later, unless something shown draws them by then. The heap's
/// regular trim gives the memory back.
class PictureUnloader final : public Object {
public:
    /// Those that fall due this close together are looked at together, with one look at what is shown.
    static constexpr double BATCH_SECONDS = 1;
    /// For a picture that was readied and is still to be drawn.
    static constexpr double RETRY_SECONDS = 5;

    PictureUnloader() {
        Engine::Current().Schedule(FramePhase::EndOfFrame, this, [this] { UnloadDue(); });
    }

    void Add(std::vector<std::shared_ptr<Texture>> pictures, double afterSeconds, double spentBefore) {
        const double due = Time::Real() + afterSeconds;
        for (auto& picture : pictures) {
            if (picture) {
                Texture* const key = picture.get();
                _waiting.insert_or_assign(key, Waiting{std::move(picture), due, spentBefore});
                _firstDue = std::min(_firstDue, due);
            }
        }
    }

private:
    struct Waiting {
        std::shared_ptr<Texture> Picture;
        double DueTime;
        double SpentBefore;
    };

    void UnloadDue() {
        const double now = Time::Real();
        if (_firstDue > now) {
            return;
        }
        const std::set<const Texture*> held = HeldNow();
        _firstDue = std::numeric_limits<double>::infinity();
        for (auto waiting = _waiting.begin(); waiting != _waiting.end();) {
            Waiting& entry = waiting->second;
            const bool isDue = entry.DueTime <= now + BATCH_SECONDS;
            if (isDue && (held.contains(waiting->first) || entry.Picture->Unload(entry.SpentBefore))) {
                waiting = _waiting.erase(waiting);
                continue;
            }
            if (isDue) {
                // Readied for a drawing that has not come yet.
                entry.DueTime = now + RETRY_SECONDS;
            }
            _firstDue = std::min(_firstDue, entry.DueTime);
            ++waiting;
        }
    }

    /// What is drawn by an active node.
    static std::set<const Texture*> HeldNow() {
        PictureCollector held;
        for (const Ref<Scene>& scene : Scenes::All()) {
            held.VisitTree(scene->Root(), Inactive::Skip, Draws);
        }
        return held.Set();
    }

    std::map<const Texture*, Waiting> _waiting;
    double _firstDue = std::numeric_limits<double>::infinity();
};

/// Waits for a whole frame to be drawn: the one that has begun when art is added may be past its drawing.
class Shelver final : public Object {
public:
    Shelver() { Engine::System<DrawHooks>().BeforeDraw.Add(this, &Shelver::BeforeDraw); }

    void Add(HeldAssets art) { _waiting.push_back({std::move(art), false}); }

private:
    struct Waiting {
        HeldAssets Art;
        bool HasSeenFrame;
    };

    void BeforeDraw() {
        for (const Waiting& waiting : _waiting) {
            if (waiting.HasSeenFrame) {
                for (const auto& picture : PicturesOf(waiting.Art)) {
                    picture->Shelve();
                }
            }
        }
        // What was just shelved, and the loading of the scene before it, leave free pages in the middle of the heap.
        if (std::erase_if(_waiting, [](const Waiting& waiting) { return waiting.HasSeenFrame; }) > 0) {
            Engine::Current().GiveBackFreePagesSoon();
        }
        for (Waiting& waiting : _waiting) {
            waiting.HasSeenFrame = true;
        }
    }

    std::vector<Waiting> _waiting;
};

} // namespace

Task<HeldAssets> PreloadArt(std::vector<std::string> keys) {
    HeldAssets art =
        co_await Worker::Run([keys = std::move(keys), library = &Resources()] { return Collect(keys, *library); });
    // Readied, they wait for their drawing however long that takes, where what is only decoded goes back to its
    // encoded form after a second.
    std::vector<Task<>> preparing;
    for (const auto& picture : PicturesOf(art)) {
        preparing.push_back(Texture::Prepare(picture));
    }
    for (const Task<>& each : preparing) {
        co_await each;
    }
    co_return art;
}

Task<HeldAssets> PrepareArt(std::vector<std::string> keys) {
    HeldAssets art =
        co_await Worker::Run([keys = std::move(keys), library = &Resources()] { return Collect(keys, *library); });
    co_await PreparePictures(PicturesOf(art));
    co_return art;
}

Task<> PreparePictures(std::vector<std::shared_ptr<Texture>> pictures) {
    // The sprites of an atlas share its picture.
    std::set<Texture*> seen;
    std::erase_if(pictures, [&](const auto& picture) { return !picture || !seen.insert(picture.get()).second; });
    std::vector<Task<>> preparing;
    for (const auto& picture : pictures) {
        Texture::UploadSoon(picture);
        preparing.push_back(Texture::Prepare(picture));
    }
    for (const Task<>& each : preparing) {
        co_await each;
    }
}

std::vector<std::shared_ptr<Texture>> PicturesHeldBy(const Node& root) {
    PictureCollector collector;
    collector.VisitTree(root, Inactive::Include);
    return std::move(collector.Pictures);
}

void UnloadUndrawn(std::vector<std::shared_ptr<Texture>> pictures, double afterSeconds, double spentBefore) {
    Engine::System<PictureUnloader>().Add(std::move(pictures), afterSeconds, spentBefore);
}

void ShelveUndrawn(HeldAssets art) {
    Engine::System<Shelver>().Add(std::move(art));
}

} // namespace kelmora
