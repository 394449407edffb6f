/*
 * Turns a loaded template into a node that survives scene changes; a failed load throws before any
 * node is made.
 */
#include "frame/services/service_template.hpp"

#include "engine/scene/template.hpp"

namespace kelmora {

Task<Ref<Node>> InstantiateServiceTemplate(std::string address, std::string failureMessage) {
    const auto serviceTemplate = co_await LoadServiceAsset<Template>(std::move(address), std::move(failureMessage));
    const Ref<Node> node = serviceTemplate->Instantiate();
    node->KeepAcrossScenes();
    co_return node;
}

} // namespace kelmora
