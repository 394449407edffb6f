/*
 * Reads the level table from its text asset and registers it and the progression service. The
 * service starts without its record, which the asynchronous step asks it to load.
 */
#include "player/progression/progression_module_installer.hpp"

#include "engine/assets/asset_library.hpp"
#include "frame/services/services.hpp"
#include "player/progression/impl/progression_service.hpp"
#include "player/progression/player_level_registry.hpp"
#include "player/user/ix_user_service.hpp"

namespace kelmora {

void ProgressionModuleInstaller::Install() {
    const auto table = Resources().Get<TextAsset>("PlayerLevels");
    Services::Add<PlayerLevelRegistry>(
        std::make_shared<PlayerLevelRegistry>(Json::Read<PlayerLevelRegistry>(table->Bytes)));
    Services::Add<IProgressionService>(std::make_shared<ProgressionService>(std::make_shared<ProgressionStorage>()));
}

Task<> ProgressionModuleInstaller::InitialiseAsync() {
    // The id is read at this call and not in `Install`, so the user service must be registered by
    // now.
    return Services::Get<IProgressionService>()->Initialize(Services::Get<IIxUserService>()->GetUserId());
}

} // namespace kelmora
