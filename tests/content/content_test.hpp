#pragma once

#include "content/assets/assets_module_installer.hpp"
#include "content/bundles/asset_bundle_service.hpp"
#include "content/themes/theme_module_installer.hpp"
#include "tests/backend/client_test.hpp"

namespace kelmora {

/// The content services on the real client. Unless a test says otherwise, the backend has nothing new to tell.
class ContentTest : public ClientTest {
protected:
    ContentTest() { Server.Answer("304 Not Modified"); }

    void Install() {
        RestartEngine();
        Logged.Clear();
        InstallApi();
        AssetsModuleInstaller::Install();
        ThemeModuleInstaller::Install();
    }

    void Start() {
        Install();
        Await(AssetsModuleInstaller::InitialiseAsync());
    }

    static IAssetBundleService& Bundles() { return *Services::Get<IAssetBundleService>(); }
    Files::Path Data(std::string_view path) const { return Home.Path() / "data" / path; }
};

} // namespace kelmora
