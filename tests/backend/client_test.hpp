#pragma once

#include "backend/api/api_module_installer.hpp"
#include "backend/api/vantoro_api.hpp"
#include "frame/services/services.hpp"
#include "platform/app_info.hpp"
#include "platform/http/curl_http_transport.hpp"
#include "platform/platform.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/scripted_server.hpp"

namespace kelmora {

/// The real client and transport, by default pointed at a scripted server.
class ClientTest : public EngineTest {
protected:
    /// Provides what the backend's modules need of the device, from `App`.
    void ProvideDevice(HttpTransportSettings settings = {}) {
        Platform::Provide<AppInfo>(std::make_shared<AppInfo>(App));
        Platform::Provide<IHttpTransport>(std::make_shared<CurlHttpTransport>(std::move(settings)));
    }

    void InstallApi() {
        ProvideDevice();
        APIModuleInstaller::Install();
    }

    static IVantoroApi& Api() { return *Services::Get<IVantoroApi>(); }

    /// One long frame, after which the requests that it started are done.
    void Skip(double seconds) {
        Engine::Current().Step(seconds);
        RunFrames(3);
    }

    ScriptedServer Server;
    AppInfo App{.Version = "1.2.3",
                .BuildGuid = "build7",
                .DeviceId = "device1",
                .SiteRoot = Server.SiteRoot(),
                .SigningKey = "01234567-89AB-CDEF-0123-456789ABCDEF",
                .ClientMagic = "0a1b2c3d4"};
};

} // namespace kelmora
