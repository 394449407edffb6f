#pragma once

#include "engine/core/enum_name.hpp"
#include "engine/core/object.hpp"

#include <functional>
#include <optional>
#include <variant>

namespace kelmora {

/// One line or button of the debug panel.
struct DebugOption {
    struct Value {
        std::function<std::string()> Get;
    };
    struct NumberField {
        std::function<std::optional<int>()> Get;
        /// Given nothing while the field's text is not a whole number.
        std::function<void(std::optional<int>)> Set;
    };
    /// A button that shows the chosen value, and steps to the next.
    struct Choice {
        std::function<std::string()> Current;
        std::function<void()> Next;
    };
    struct Action {
        std::function<void()> Run;
    };

    /// Rich text. Categories are listed by the number that they start with.
    std::string Category;
    std::string Label;
    /// Lower comes first; equals keep their order.
    int Sort = 0;
    std::variant<Value, NumberField, Choice, Action> Kind;
};

/// A set of options for the debug panel. Derive from it and declare them in the constructor, or fill one in place.
class OptionContainer : public Object {
public:
    explicit OptionContainer(std::string category) : _category(std::move(category)) {}

    const std::vector<DebugOption>& Options() const { return _options; }

    /// For the options added from now on.
    void SetCategory(std::string category) { _category = std::move(category); }

    void AddValue(std::string label, std::function<std::string()> get, int sort = 0) {
        _options.push_back({_category, std::move(label), sort, DebugOption::Value{std::move(get)}});
    }

    /// `number` must live as long as this container. It holds nothing while the field's text is not a whole number.
    void AddNumberField(std::string label, std::optional<int>& number, int sort = 0) {
        const auto set = [&number](std::optional<int> typed) { number = typed; };
        _options.push_back(
            {_category, std::move(label), sort, DebugOption::NumberField{[&number] { return number; }, set}});
    }

    /// `number` must live as long as this container. A text that is not a whole number leaves it as it was.
    void AddNumberField(std::string label, int& number, int sort = 0) {
        const auto set = [&number](std::optional<int> typed) { number = typed.value_or(number); };
        _options.push_back({_category, std::move(label), sort,
                            DebugOption::NumberField{[&number] { return std::optional(number); }, set}});
    }

    /// `value` must live as long as this container.
    template <NamedEnum E>
    void AddChoice(std::string label, E& value, int sort = 0) {
        const auto next = [&value] {
            const auto& all = Enumerators<E>;
            const auto index = std::ranges::find(all, value, &Enumerator<E>::Value) - all.begin();
            value = all[(index + 1) % all.size()].Value;
        };
        _options.push_back(
            {_category, std::move(label), sort, DebugOption::Choice{[&value] { return EnumName(value); }, next}});
    }

    void AddButton(std::string label, std::function<void()> run, int sort = 0) {
        _options.push_back({_category, std::move(label), sort, DebugOption::Action{std::move(run)}});
    }

private:
    std::string _category;
    std::vector<DebugOption> _options;
};

} // namespace kelmora
