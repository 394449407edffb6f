/*
 * Builds the rows for one opening of the panel and keeps the values in them current. Fill gathers
 * the options of all sources, sorts them, starts a card at each change of category and hands each
 * option to AddOption, which picks the template for its kind. Texts that can change are recorded
 * in `_liveTexts`, which Refresh rewrites at the end of Fill, on a timer and after clicks.
 */
#include "engine/debug_panel/impl/debug_panel_view.hpp"

#include "engine/debug_panel/debug_panel.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/text_field.hpp"

namespace kelmora {

namespace {

constexpr double REFRESH_SECONDS = 0.25;
constexpr double NOTICE_SECONDS = 4;

struct ListedOption {
    const DebugOption* Option;
    Lifetime Owner;

    /// A category without a number, such as a scene's own, comes first.
    auto Rank() const {
        const std::string_view category = Option->Category;
        // Compares the number before the first dot, then the category, then the sort value. "10.
        // Sound" thus follows "2. Video", though as text it would come first. The category comes
        // before the sort value so that its options end up side by side, as Fill needs for one
        // card per category.
        return std::tuple(ParseNumber<int>(category.substr(0, category.find('.'))).value_or(0), category, Option->Sort);
    }
};

Ref<Text> TextIn(const Ref<Node>& node, std::string_view name) {
    return node->Find(name)->Get<Text>();
}

} // namespace

void DebugPanelView::Fill(std::vector<Source> sources) {
    // Holding the sources keeps the containers alive, and with them the options that the pointers
    // in `listed` refer to.
    _sources = std::move(sources);
    std::vector<ListedOption> listed;
    for (const Source& source : _sources) {
        for (const DebugOption& option : source.Container->Options()) {
            // Options without an owner are tied to the view itself, so the code below can treat
            // every option as owned.
            listed.push_back({&option, source.Owner.HasOwner() ? source.Owner : Lifetime(this)});
        }
    }
    // Must be stable: options of equal rank stay in the order in which they were added.
    std::ranges::stable_sort(listed, {}, &ListedOption::Rank);

    Ref<Node> card;
    for (size_t i = 0; i < listed.size(); ++i) {
        const DebugOption& option = *listed[i].Option;
        if (i == 0 || option.Category != listed[i - 1].Option->Category) {
            card = _categoryTemplate->Instantiate(_list);
            TextIn(card, "Title")->SetText(option.Category);
        }
        AddOption(option, listed[i].Owner, card->Find("Options"));
    }
    // The live texts are filled in before the layout is rebuilt, so that it works with their real
    // contents.
    Refresh();
    Layout::RebuildNow(GetNode());
}

void DebugPanelView::Tell(std::string message) {
    // The notice may be hidden at this point, so the search has to include inactive nodes.
    _notice->GetInChildren<Text>(Inactive::Include)->SetText(std::move(message));
    _notice->SetActive(true);
    // Each message gets its full time: with one at 0 s and another at 3 s, the notice goes at 7 s,
    // not at 4 s.
    _noticeEnd.Cancel();
    _noticeEnd = CallAfter(NOTICE_SECONDS, [this] { _notice->SetActive(false); });
}

void DebugPanelView::OnCreate() {
    _closeButton->Clicked.Add(DebugPanel::Hide);
    WhileEnabled(CallRepeating(REFRESH_SECONDS, REFRESH_SECONDS, [this] { Refresh(); }));
}

void DebugPanelView::AddOption(const DebugOption& option, const Lifetime& owner, const Ref<Node>& card) {
    const auto addRow = [&](const std::shared_ptr<Template>& kind, std::string_view labelName) {
        const Ref<Node> row = kind->Instantiate(card);
        row->SetName(option.Label);
        TextIn(row, labelName)->SetText(option.Label);
        return row;
    };
    const auto onClick = [&](const Ref<Node>& row, const std::function<void()>& run) {
        Signal<>& clicked = row->GetInChildren<Button>()->Clicked;
        clicked.Add(owner, run);
        // Bound to the view rather than to the option's owner. It spares a click the wait of up to
        // 0.25 s for the timed refresh.
        clicked.Add(this, &DebugPanelView::Refresh);
    };

    if (const auto* value = std::get_if<DebugOption::Value>(&option.Kind)) {
        _liveTexts.push_back({TextIn(addRow(_valueTemplate, "Caption"), "Value"), owner, value->Get});
    } else if (const auto* choice = std::get_if<DebugOption::Choice>(&option.Kind)) {
        const Ref<Node> row = addRow(_choiceTemplate, "Caption");
        row->GetInChildren<Button>()->GetNode().SetName(option.Label);
        _liveTexts.push_back({TextIn(row, "Label"), owner, choice->Current});
        onClick(row, choice->Next);
    } else if (const auto* field = std::get_if<DebugOption::NumberField>(&option.Kind)) {
        const Ref<TextField> input = addRow(_numberTemplate, "Caption")->GetInChildren<TextField>();
        input->GetNode().SetName(option.Label);
        // The field is filled once and is not a live text, so Refresh never overwrites what is
        // being typed.
        const std::optional<int> number = field->Get();
        input->SetText(number ? std::to_string(*number) : "");
        // The number parser takes no surrounding white space, hence the Trim: " 12 " sets 12,
        // while "12x" and an empty field pass nothing.
        input->ValueChanged.Add(owner,
                                [set = field->Set](const std::string& text) { set(ParseNumber<int>(Trim(text))); });
    } else {
        // Action is the only kind left here. A kind added to the variant needs a branch above, or
        // `std::get` throws.
        onClick(addRow(_buttonTemplate, "Label"), std::get<DebugOption::Action>(option.Kind).Run);
    }
}

void DebugPanelView::Refresh() {
    for (const LiveText& text : _liveTexts) {
        // Checked anew for each text, since a getter that ran before may have ended an owner or
        // disabled the view. The text of an ended owner keeps its last value.
        if (!text.Owner.HasEnded() && IsActiveAndEnabled()) {
            text.Target->SetText(text.Get());
        }
    }
}

} // namespace kelmora
