/*
 * Holds an area's template and the one city node made from it; Cleanup destroys the node but keeps
 * the template.
 */
#pragma once

#include "board/service/board_environment_handler.hpp"
#include "engine/scene/template.hpp"

namespace kelmora {

class BoardEnvironmentHandler final : public IBoardEnvironmentHandler {
public:
    void Show(int boardId) override;
    void Cleanup() override;

private:
    std::shared_ptr<Template> _instance;
    Ref<Node> _environment;
};

} // namespace kelmora
