/*
 * Creates the profiler and registers it under its interface, and removes it by that same
 * interface.
 */
#include "frame/profiler/profiler_module_installer.hpp"

#include "frame/profiler/impl/profiler_service.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

void ProfilerModuleInstaller::Install() {
    Services::Add<INewProfilerService>(std::make_shared<NewProfilerService>());
}

void ProfilerModuleInstaller::Uninstall() {
    Services::Remove<INewProfilerService>();
}

} // namespace kelmora
