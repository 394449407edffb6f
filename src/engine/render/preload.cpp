#include "engine/render/preload.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/graphics/drawable.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/render/model.hpp"
#include "engine/tasks/worker.hpp"

#include <set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
            for (const std::string& each : _library.List<TextAsset>(key.substr(0, key.size() - 2))) {
                Visit(each);
            }
            return;
        }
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

HeldAssets Collect(const std::vector<std::string>& keys, AssetLibrary& library) {
    ArtCollector collector(library);
    for (const std::string& key : keys) {
        collector.Visit(key);
    }
    return std::move(collector.Art);
}

std::set<std::shared_ptr<Texture>> PicturesOf(const HeldAssets& art) {
    std::set<std::shared_ptr<Texture>> pictures;
    for (const auto& asset : art) {
        if (const auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) {
            pictures.insert(sprite->GetTexture());
        }
    }
    return pictures;
}

/// What was just shelved, and the loading of the scene before it, leave free pages in the middle of the heaps.
void GiveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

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
        if (std::erase_if(_waiting, [](const Waiting& waiting) { return waiting.HasSeenFrame; }) > 0) {
            GiveBackFreePages();
        }
        for (Waiting& waiting : _waiting) {
            waiting.HasSeenFrame = true;
        }
    }

    std::vector<Waiting> _waiting;
};

} // namespace

Task<HeldAssets> PreloadArt(std::vector<std::string> keys) {
    return Worker::Run([keys = std::move(keys), library = &Resources()] {
        HeldAssets collected = Collect(keys, *library);
        // Readied, they wait for their drawing however long that takes, where what is only decoded goes back to its
        // encoded form after a second.
        for (const auto& picture : PicturesOf(collected)) {
            picture->PrepareUpload();
        }
        return collected;
    });
}

Task<HeldAssets> PrepareArt(std::vector<std::string> keys) {
    HeldAssets art = co_await Worker::Run([keys = std::move(keys), library = &Resources()] {
        HeldAssets collected = Collect(keys, *library);
        for (const auto& picture : PicturesOf(collected)) {
            picture->PrepareUpload();
        }
        return collected;
    });
    for (const auto& picture : PicturesOf(art)) {
        Texture::UploadSoon(picture);
    }
    co_return art;
}

Task<> PreparePictures(std::vector<std::shared_ptr<Texture>> pictures) {
    // The sprites of an atlas share its picture.
    std::set<Texture*> seen;
    std::erase_if(pictures, [&](const auto& picture) { return !picture || !seen.insert(picture.get()).second; });
    co_await Worker::Run([pictures] {
        for (const auto& picture : pictures) {
            picture->PrepareUpload();
        }
    });
    for (const auto& picture : pictures) {
        Texture::UploadSoon(picture);
    }
}

void ShelveUndrawn(HeldAssets art) {
    Engine::System<Shelver>().Add(std::move(art));
}

} // namespace kelmora
