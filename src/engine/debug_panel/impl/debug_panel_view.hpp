#pragma once

#include "engine/debug_panel/option_container.hpp"
#include "engine/scene/template.hpp"

namespace kelmora {

class Button;
class Text;

/// One opening of the debug panel: a card for each category, with a row or a button for each option.
class DebugPanelView final : public Component {
public:
    struct Source {
        std::shared_ptr<OptionContainer> Container;
        Lifetime Owner;
    };

    void Fill(std::vector<Source> sources);
    void Tell(std::string message);

private:
    struct LiveText {
        Ref<Text> Target;
        Lifetime Owner;
        std::function<std::string()> Get;
    };

    void OnCreate() override;

    void AddOption(const DebugOption& option, const Lifetime& owner, const Ref<Node>& card);
    void Refresh();

    Ref<Node> _list;
    Ref<Button> _closeButton;
    /// A node with a text below it.
    Ref<Node> _notice;
    std::shared_ptr<Template> _categoryTemplate;
    std::shared_ptr<Template> _valueTemplate;
    std::shared_ptr<Template> _numberTemplate;
    std::shared_ptr<Template> _choiceTemplate;
    std::shared_ptr<Template> _buttonTemplate;
    std::vector<Source> _sources;
    std::vector<LiveText> _liveTexts;
    TimedCall _noticeEnd;
    KELMORA_COMPONENT(DebugPanelView, _list, _closeButton, _notice, _categoryTemplate, _valueTemplate, _numberTemplate,
                      _choiceTemplate, _buttonTemplate)
};

} // namespace kelmora
