/*
 * Gives screen tests a fake desktop and app info, ways to place templates and register fake
 * services, and lookups by node name. The platform pieces are provided in the constructor, which
 * runs before a derived fixture's own members are initialised, so those members may already call
 * Place or Provide. Tests then drive the screen and read back texts, visibility and what their
 * handlers wrote to Heard.
 */
#pragma once

#include "engine/assets/asset_library.hpp"
#include "engine/input/screen_inspection.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/template.hpp"
#include "engine/text/text.hpp"
#include "frame/services/services.hpp"
#include "platform/app_info.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/platform.hpp"
#include "tests/support/ui_test.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/popups/popup_module_installer.hpp"
#include "ui/transitions/transition_service.hpp"
#include "ui/ui_module_installer.hpp"

namespace kelmora {

/// The game's own templates on a screen, without the game around them.
class ScreensTest : public UiTest {
protected:
    // Records the pages asked for instead of opening them.
    struct FakeDesktop final : IDesktop {
        std::string ClipboardText() const override { return {}; }
        void SetClipboardText(const std::string&) override {}
        void OpenUrl(const std::string& url) override { Opened.push_back(url); }

        std::vector<std::string> Opened;
    };

    ScreensTest() {
        Platform::Provide<AppInfo>(std::make_shared<AppInfo>(AppInfo{.Version = "1.2", .SiteRoot = "https://site"}));
        Platform::Provide<IDesktop>(Desktop);
    }

    // Not part of the constructor: a test that uses Popups() calls this first. Initialise has to
    // wait until both installs are done.
    void InstallPopups() {
        Await(PopupModuleInstaller::InstallAsync());
        Await(UIModuleInstaller::InstallAsync());
        UIModuleInstaller::Initialise();
    }

    /// Puts a template in the middle of the screen.
    template <class T>
    Ref<T> Place(std::string_view key) {
        const Ref<Node> parent = Show(R"({"RectTransform":{}})");
        const Ref<T> component = Resources().Get<Template>(key)->Instantiate<T>(parent);
        RunFrames();
        return component;
    }

    // The registered object is also the returned one, so a test can still adjust and read the
    // double after the screen has got hold of it.
    template <class Interface, class Double>
    static std::shared_ptr<Double> Provide() {
        auto service = std::make_shared<Double>();
        Services::Add<Interface>(service);
        return service;
    }

    static ServiceRef<IPopupManager> Popups() { return Services::Get<IPopupManager>(); }

    /// The first step of the path is looked for in all scenes.
    static Ref<Node> Find(std::string_view path) {
        // For "Reward/Amount" the scenes are searched for Reward, and Amount is then looked up
        // from there. Without a slash the whole path is the first name. Inactive nodes are found
        // too, so IsShown can answer for hidden ones.
        const size_t slash = path.find('/');
        const Ref<Node> first = Scenes::Find(path.substr(0, slash), Inactive::Include);
        return slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
    }
    static std::string TextOf(std::string_view path) { return Find(path)->GetInChildren<Text>()->Value(); }
    static bool IsShown(std::string_view path) { return Find(path)->ActiveInHierarchy(); }

    std::shared_ptr<FakeDesktop> Desktop = std::make_shared<FakeDesktop>();
    /// What the test's handlers were told, in order.
    std::string Heard;
    Object Listener;
};

} // namespace kelmora
