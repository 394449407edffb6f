/*
 * Turns scene assets into loaded node trees and searches those trees by path. A load first builds
 * the nodes from the parsed description, then hands them to `SceneTree`, which keeps the loaded
 * scenes, and last raises the signal. Most functions of `Scenes` hold no state of their own and go
 * through that tree. Searches by path run breadth first within a scene, and scene by scene across
 * all of them.
 */
#include "engine/scene/scenes.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/scene/impl/scene_tree.hpp"
#include "engine/scene/impl/tree_builder.hpp"
#include "engine/tasks/wait.hpp"

namespace kelmora {
namespace {

constexpr std::string_view SCENE_FOLDER = "scenes/";

class SceneAsset final : public Asset {
public:
    static constexpr std::array EXTENSIONS = {".scene.json"};

    static std::shared_ptr<SceneAsset> Load(const AssetFile& file) {
        auto scene = std::make_shared<SceneAsset>();
        scene->Description = JsonValue::Parse(file.Bytes);
        if (const auto companion = scene->Description.Find(COMPANION_KEY)) {
            scene->IsCompanion = companion->AsBool();
            // The flag is taken out here, so the tree builder gets a description without this key.
            scene->Description = scene->Description.Without(COMPANION_KEY);
        }
        return scene;
    }

    JsonValue Description;
    bool IsCompanion = false;

private:
    static constexpr std::string_view COMPANION_KEY = "companion";
};

std::unique_ptr<Node> BuildNodes(const SceneReference& scene) {
    const auto asset = Resources().Get<SceneAsset>(scene.Path());
    return TreeBuilder(Resources(), scene.Path()).Build(asset->Description, Layer::Default);
}

// Breadth first, so the nearest match wins. For "A/B" it looks for A, then starts again below that
// node for B. The first A found decides: if it has no active B below it, the result is empty even
// when another A has one.
Ref<Node> FindActive(const Node& root, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    std::vector<const Node*> queue{&root};
    // By index, because the `push_back` below may reallocate the queue.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->OwnedChildren()) {
            // An inactive child is never queued, which leaves out its whole subtree as well.
            if (!child->ActiveInHierarchy()) {
                continue;
            }
            if (child->Name() == name) {
                return name == path ? Ref<Node>(child.get()) : FindActive(*child, path.substr(name.size() + 1));
            }
            queue.push_back(child.get());
        }
    }
    return {};
}

} // namespace

bool SceneReference::IsUnsafe() const {
    return std::ranges::count(Scenes::Names(), Name) == 0;
}

bool SceneReference::IsCompanion() const {
    return Resources().Get<SceneAsset>(Path())->IsCompanion;
}

Scene::Scene(std::string name) : _reference{name}, _root(new Node(std::move(name), Layer::Default)) {
    _root->_scene = this;
    _root->_isSceneRoot = true;
    // Set directly, as the root has no parent to take its activity from. `FindActive` relies on
    // the activity that spreads from here.
    _root->_activeInHierarchy = true;
}

Scene::~Scene() = default;

Ref<Node> Scene::Find(std::string_view path, Inactive inactive) const {
    return inactive == Inactive::Include ? _root->Find(path) : FindActive(*_root, path);
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names = Resources().List<SceneAsset>(SCENE_FOLDER);
    for (std::string& name : names) {
        // The asset key "scenes/Board" becomes "Board", the form that `SceneReference::Name`
        // holds.
        name.erase(0, SCENE_FOLDER.size());
    }
    return names;
}

Ref<Scene> Scenes::Load(const SceneReference& scene) {
    // The nodes are complete before `AddScene` runs, so a faulty description throws while the tree
    // is still untouched.
    const Ref<Scene> loaded = &SceneTree::Get().AddScene(scene.Name, BuildNodes(scene));
    Guarded([&] { Loaded().Raise(loaded); });
    return loaded;
}

// Takes the reference by value, since the coroutine resumes a frame later, when the caller's
// argument may be gone.
Task<Ref<Scene>> Scenes::LoadAsync(SceneReference scene) {
    co_await Wait::NextFrame();
    co_return Load(scene);
}

Task<> Scenes::Unload(SceneReference scene) {
    const Ref<Scene> loaded = Get(scene);
    if (!loaded) {
        throw std::invalid_argument(fmt::format("The scene {} is not loaded.", scene.Name));
    }
    co_await SceneTree::Get().UnloadLater(*loaded);
}

Signal<Ref<Scene>>& Scenes::Loaded() {
    return SceneTree::Get().SceneLoaded;
}

void Scenes::Validate(const SceneReference& scene) {
    // The built nodes are dropped at once without being added to the tree.
    BuildNodes(scene);
}

Ref<Scene> Scenes::Get(const SceneReference& scene) {
    for (const Ref<Scene>& loaded : All()) {
        if (loaded->Reference() == scene) {
            return loaded;
        }
    }
    return {};
}

Scene& Scenes::Active() {
    return SceneTree::Get().Active();
}

void Scenes::SetActive(Scene& scene) {
    SceneTree::Get().SetActive(scene);
}

std::vector<Ref<Scene>> Scenes::All() {
    return SceneTree::Get().All();
}

Ref<Node> Scenes::Find(std::string_view path, Inactive inactive) {
    for (const Ref<Scene>& scene : All()) {
        if (Ref<Node> found = scene->Find(path, inactive)) {
            return found;
        }
    }
    return {};
}

} // namespace kelmora
