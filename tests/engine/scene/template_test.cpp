/*
 * Checks how JSON templates become trees of components, then runs the built content through the
 * same machinery. The first tests register small descriptions as assets, instantiate them and look
 * at the filled fields, the fault messages, the copies built ahead and the lifetime of loaded
 * assets. The later ones go through the listed templates and scenes: they validate each, compare
 * the art that its components hold with its preload list, and, for templates, measure the detail
 * at which images are drawn. Wafer's counters are static, so a test that reads them must zero them
 * first.
 */
#include "engine/assets/addressables.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/graphics/drawn_detail.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/render/model.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/impl/tree_builder.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Flavour : Asset {
    int Sweetness = 5;
    KELMORA_MEMBERS(Flavour, Sweetness)
};

class Scoop;

class Dessert : public Component {
public:
    int Price = 3;
    KELMORA_COMPONENT(Dessert, Price)
};

// Price is not listed again, yet a Sundae's description may set it: the base's fields count too.
// Top must be set, while Optional lets Cherry be absent.
class Sundae final : public Dessert {
public:
    Ref<Scoop> Top;
    Ref<Node> Cherry;
    std::vector<Ref<Dessert>> Sides;
    std::vector<std::shared_ptr<Flavour>> Flavours;
    KELMORA_COMPONENT(Sundae, Top, Optional(Cherry), Sides, Flavours)
};

class Scoop final : public Dessert {
    KELMORA_COMPONENT(Scoop)
};

/// Counts the steps of its making.
class Wafer final : public Component {
public:
    static inline int Loads = 0;
    static inline int Creations = 0;
    // Runs when a copy is built, even one that is in no scene yet; OnCreate waits until the copy
    // is planted. The gap between the two counters shows which step has happened.
    void OnLoaded() override { ++Loads; }
    void OnCreate() override { ++Creations; }
    KELMORA_COMPONENT(Wafer)
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        AddAsset("flavours/lemon.json", R"({"Sweetness":0})");
        AddAsset("flavours/mint.json", "{}");
        AddAsset("spoilt.json", R"({"Sweetnes":1})");
    }
};

TEST_F(TemplateTest, FieldsReferencesAndAssetsAreFilledIn) {
    AddAsset("menu.template.json", R"({"layer":"UI","Dessert":{"Price":9},"children":[
        {"name":"Ball","Scoop":{}},
        {"name":"Cup","Sundae":{"Price":0,"Top":"Ball","Sides":"Tray/*","Flavours":"flavours/*","enabled":false},
         "children":[{"name":"Inner","children":[{"name":"Ball","Scoop":null}]}]},
        {"name":"Tray","children":[{"Scoop":{}},{"Dessert":{}}]}]})");
    const auto menu = Resources().Get<Template>("menu");
    EXPECT_EQ(menu->Peek<int>("Price"), 9);

    // Each copy is made afresh from the template's description.
    for (int copy = 0; copy < 2; ++copy) {
        const auto sundae = menu->Instantiate()->GetInChildren<Sundae>();
        EXPECT_EQ(sundae->Price, 0);
        EXPECT_FALSE(sundae->Enabled());
        // Two nodes are called Ball. The search from Cup finds the one nested below it before the
        // one beside it. Its Scoop is written as null, which still adds the component.
        EXPECT_EQ(sundae->Top->GetNode().Path(), "menu/Cup/Inner/Ball");
        EXPECT_EQ(sundae->Top->GetNode().GetLayer(), Layer::UI);
        EXPECT_EQ(sundae->Sides.size(), 2u);
        ASSERT_EQ(sundae->Flavours.size(), 2u);
        EXPECT_EQ(sundae->Flavours[0]->Sweetness, 0);
        EXPECT_EQ(sundae->Flavours[1], Resources().Find<Flavour>("flavours/mint.json"));
    }
}

TEST_F(TemplateTest, APeekGivesTheFirstTopComponentsFieldOfAnyKind) {
    AddAsset("stand.template.json", R"({"name":"Stand","Cone":null,"Cart":{"Size":[1,2],"Kind":"ice"},
        "Kiosk":{"Size":3,"Kind":"fig","Open":true},"children":[{"Sign":{"Colour":"red"}}]})");
    const auto stand = Resources().Get<Template>("stand");
    // Cone is null and has no fields, so the search moves on to Cart, whose [1,2] hides Kiosk's 3.
    // Open is found only in Kiosk.
    EXPECT_EQ(stand->Peek<std::vector<int>>("Size"), std::vector({1, 2}));
    EXPECT_EQ(stand->Peek<std::string>("Kind"), "ice");
    EXPECT_EQ(stand->Peek<bool>("Open"), true);
    // Colour belongs to a child, and the node's name is not a component field, so both give
    // nothing.
    EXPECT_EQ(stand->Peek<std::string>("Colour"), std::nullopt);
    EXPECT_EQ(stand->Peek<std::string>("Name"), std::nullopt);

    AddAsset("queue.template.json", R"([{"Kind":"fig"}])");
    EXPECT_THROW(Resources().Get<Template>("queue")->Peek<std::string>("Kind"), JsonError);
}

TEST_F(TemplateTest, AFaultNamesItsFileAndNodeAndLeavesNothingBehind) {
    // Each entry is pasted into the node Cup and paired with text that its error must hold. Names
    // are case-sensitive, so price does not match Price. In paths, .. is the parent Menu and . the
    // node itself; the last two Sundae cases give Cup a Scoop so that Top resolves and the fault
    // is left to Flavours.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Sunday":{})", "unknown component \"Sunday\""},
        {R"("Dessert":{"price":1})", "unknown field \"price\""},
        {R"("Sundae":{})", "the required field \"Top\" is not set"},
        {R"("Sundae":{"Top":"Nowhere"})", "Top: unknown node \"Nowhere\""},
        {R"("Sundae":{"Top":".."})", "the node \"Menu\" has no Scoop"},
        {R"("Scoop":{},"Sundae":{"Top":".","Flavours":["fig"]})", "unknown asset \"fig\""},
        {R"("Scoop":{},"Sundae":{"Top":".","Flavours":["spoilt"]})", "spoilt.json: unknown field \"Sweetnes\""},
        {R"("postion":[0,0,0])", "postion: a node has no such property"},
    };
    for (const auto& [content, message] : cases) {
        // The file property makes cup.yaml the file blamed in the message. Doubled braces are
        // literal ones in the format string.
        const auto json =
            fmt::format(R"({{"name":"Menu","children":[{{"name":"Cup","file":"cup.yaml",{}}}]}})", content);
        EXPECT_THAT([&] { Build(json); }, testing::ThrowsMessage<AssetError>(
                                              AllOf(HasSubstr("cup.yaml, node \"Menu/Cup\""), HasSubstr(message))));
    }
    EXPECT_FALSE(Scenes::Find("Menu", Inactive::Include));
}

TEST_F(TemplateTest, ACopyBuiltAheadIsPlantedByTheNextInstantiationForItsLayer) {
    AddAsset("cone.template.json", R"({"name":"Cone","Wafer":{},"children":[{"name":"Ball","Scoop":{}}]})");
    const auto cone = Resources().Get<Template>("cone");
    const Ref<Node> ui = Build(R"({"name":"Tray","layer":"UI"})");
    Wafer::Loads = Wafer::Creations = 0;

    cone->BuildAhead(ui);
    cone->BuildAhead(ui);
    EXPECT_EQ(Wafer::Loads, 1) << "one copy is held";
    EXPECT_EQ(Wafer::Creations, 0);
    EXPECT_FALSE(Scenes::Find("Cone", Inactive::Include)) << "in no scene until planted";
    const Ref<Node> planted = cone->Instantiate(ui);
    EXPECT_EQ(Wafer::Loads, 1) << "the instantiation builds nothing";
    EXPECT_EQ(Wafer::Creations, 1);
    EXPECT_EQ(planted->Find("Ball")->GetLayer(), Layer::UI);
    EXPECT_FALSE(cone->HasBuiltAhead());

    // A copy built for another layer, or let go, is not planted.
    cone->BuildAhead(ui);
    // The held copy is for UI, so this builds a new one in the default layer: the loads went from
    // 1 to 2 ahead and go to 3 here.
    EXPECT_EQ(cone->Instantiate()->Find("Ball")->GetLayer(), Layer::Default);
    EXPECT_EQ(Wafer::Loads, 3);
    cone->BuildAhead();
    cone->DropBuiltAhead();
    cone->Instantiate();
    // One load for the copy that was dropped and one for its replacement. Creations come to 3, one
    // for each instantiation, as copies that are not planted are not created.
    EXPECT_EQ(Wafer::Loads, 5);
    EXPECT_EQ(Wafer::Creations, 3);
}

TEST_F(TemplateTest, AnAddressableCompletesLaterAndIsFreedWithItsLastHandle) {
    auto handle = Addressables::Load<Flavour>("flavours/mint");
    auto copy = handle;
    const auto missing = Addressables::Load<Flavour>("../flavours/mint");
    const auto wrongType = Addressables::Load<Template>("flavours/mint");
    EXPECT_FALSE(handle.IsDone());
    RunFrames();
    EXPECT_THAT(missing.Error(), HasSubstr("../flavours/mint"));
    EXPECT_TRUE(wrongType.IsDone() && !wrongType.HasSucceeded());

    const std::weak_ptr<Flavour> mint = handle.Result();
    handle.Release();
    EXPECT_FALSE(mint.expired());
    copy.Release();
    EXPECT_TRUE(mint.expired());
}

// Takes the handle by value, so the coroutine's frame owns a handle for as long as it waits. A
// null asset gives true.
Task<bool> GivesNoAsset(AssetHandle<Flavour> handle) {
    co_return (co_await handle) == nullptr;
}

TEST_F(TemplateTest, AHandleWhoseLoadIsCancelledGivesNoAssetAndDoesNotThrow) {
    const CompletionSource<detail::LoadOutcome> load;
    const AssetHandle<Flavour> handle(load.GetTask());
    // Starts waiting before the cancellation, so the test covers a waiter that is already
    // suspended.
    const Task<bool> awaited = GivesNoAsset(handle);
    load.SetCancelled();
    RunFrames();
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_FALSE(handle.Error().empty());
    EXPECT_TRUE(awaited.IsDone() && awaited.Result());
}

using BuiltContentTest = EngineTest;

TEST_F(BuiltContentTest, EveryTemplateAndSceneIsSound) {
    for (const std::string& key : Resources().List<Template>("")) {
        EXPECT_NO_THROW(Resources().Get<Template>(key)->Validate());
    }
    for (const std::string& name : Scenes::Names()) {
        EXPECT_NO_THROW(Scenes::Validate({name}));
    }
}

/// The keys of the pictures, models and templates that components hold through their listed fields.
class NamedArt final : public AssetVisitor {
public:
    // A null asset is passed over: the casts give null, and Key is read only after one has
    // succeeded.
    bool Visit(const std::shared_ptr<Asset>& asset) override {
        // A texture may also be a target, which is a data asset.
        const bool isPicture =
            std::dynamic_pointer_cast<Sprite>(asset) ||
            (std::dynamic_pointer_cast<Texture>(asset) && Resources().Find<TextAsset>(asset->Key() + ".sprite.json"));
        if (isPicture || std::dynamic_pointer_cast<Model>(asset) || std::dynamic_pointer_cast<Template>(asset)) {
            Keys.insert(asset->Key());
        }
        return true;
    }

    void VisitTree(Node& node) {
        for (const auto& component : node.OwnedComponents()) {
            ComponentRegistry::Of(*component)->VisitAssets(*component, *this);
        }
        for (const auto& child : node.OwnedChildren()) {
            VisitTree(*child);
        }
    }

    std::set<std::string> Keys;
};

// Flattens the lists of all kinds into one set, so {"a":["x"],"b":["x","y"]} gives x and y. The
// caller asks only whether a key is present, not under which kind.
std::set<std::string> ListedArt(const std::string& key) {
    std::set<std::string> listed;
    const auto file = Resources().Find<TextAsset>(key + ".art.json");
    // What names no art has no list.
    const JsonValue list = JsonValue::Parse(file ? file->Bytes : "{}");
    for (const auto& [kind, keys] : list.Entries()) {
        for (const JsonValue& each : keys.Items()) {
            listed.insert(each.AsText());
        }
    }
    return listed;
}

// The asset build lists the art of each description by the strings that are keys, for preloading; the member lists
// are what truly reads them.
TEST_F(BuiltContentTest, TheArtListOfEachTemplateAndSceneHoldsWhatItsFieldsName) {
    std::vector<std::string> descriptions;
    for (const std::string& key : Resources().List<Template>("")) {
        descriptions.push_back(key + ".template.json");
    }
    for (const std::string& name : Scenes::Names()) {
        descriptions.push_back(fmt::format("scenes/{}.scene.json", name));
    }
    for (const std::string& path : descriptions) {
        // The key ends at the first dot: scenes/One.scene.json gives scenes/One, which names the
        // art list scenes/One.art.json. A key must therefore contain no dot itself.
        const std::string key = path.substr(0, path.find('.'));
        // Whether a scene is only loaded beside another is the scene's own business.
        const JsonValue description = JsonValue::Parse(Resources().Get<TextAsset>(path)->Bytes).Without("companion");
        NamedArt named;
        // The built tree is a temporary that lasts until the end of this statement; named keeps
        // only key strings, so nothing refers to the tree later.
        named.VisitTree(*TreeBuilder(Resources(), key).Build(description, Layer::Default));
        const std::set<std::string> listed = ListedArt(key);
        for (const std::string& each : named.Keys) {
            // The check goes one way: a listed key that no field names is accepted, while a
            // field's key missing from the list fails.
            EXPECT_TRUE(listed.contains(each)) << key << " names " << each;
        }
    }
}

void ImagesBelow(Node& node, std::vector<Ref<Image>>& images) {
    // Images without a sprite are left out, which lets the caller dereference the sprite without a
    // check.
    if (const Ref<Image> image = node.Get<Image>(); image && image->GetSprite()) {
        images.push_back(image);
    }
    for (const auto& child : node.OwnedChildren()) {
        ImagesBelow(*child, images);
    }
}

// A picture drawn at rest larger than its art is made for asks its page for that detail, and where the page holds
// other art, all of that is sent finer while it shows: the board's own page went whole, 6.6 MB more, for an icon of a
// button 10 units larger than its art, and for a ticket bar 6 units taller. At the window's size by default, where a
// page is halved for art drawn at its size. A picture that has its page to itself gets the detail it shows.
TEST_F(BuiltContentTest, NoTemplateAsksAPageThatItSharesForMoreDetailThanItsArtIsMadeFor) {
    Screen::SetWindowSize(Screen::DEFAULT_SIZE);
    const Ref<Node> canvas = Build(R"({"layer":"UI","RectTransform":{},"Canvas":{}})");
    RunFrames();
    const float density = Canvas::ScaleFactor();
    ASSERT_GT(density, 1.3f);
    for (const std::string& key : Resources().List<Template>("")) {
        // What the tests build alone.
        if (key.starts_with("test/")) {
            continue;
        }
        const Ref<Node> copy = Resources().Get<Template>(key)->Instantiate(canvas);
        RunFrames();
        std::vector<Ref<Image>> images;
        ImagesBelow(*copy, images);
        for (const Ref<Image>& image : images) {
            const Sprite& sprite = *image->GetSprite();
            const Vec2i page = sprite.GetTexture()->Size();
            // A sprite that covers less than half of its page counts as sharing it. At 100 by 100,
            // doubled to 20000, it shares a 256 by 128 page of 32768 but not a 128 by 128 page of
            // 16384.
            const bool isShared = sprite.PixelSize().x * sprite.PixelSize().y * 2 < static_cast<float>(page.x * page.y);
            const float drawn = image->CurrentMesh().TexelsPerUnit;
            // Fewer halvings mean a finer page. Art 100 texels wide, made for 1 texel a unit but
            // drawn 110 units wide, shows about 0.91 texels a unit; it fails only if that needs
            // fewer halvings than 1 does. A drawn value of 0 is passed over before HalvingsAt is
            // called.
            EXPECT_FALSE(isShared && drawn > 0 &&
                         DrawnDetail::HalvingsAt(drawn, density, page) <
                             DrawnDetail::HalvingsAt(sprite.Scale(), density, page))
                << key << " draws " << sprite.Key() << " at " << drawn << " texels a unit, made for " << sprite.Scale()
                << ", in " << image->GetNode().Name();
        }
        copy->Destroy();
    }
}

} // namespace
} // namespace kelmora
