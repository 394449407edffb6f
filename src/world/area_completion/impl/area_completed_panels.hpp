/*
 * Declares the panels and the contexts that feed them. Most of the panels hand a Play task to
 * WhileEnabled in OnEnable, which ties the sequence to the activation; the new area panel uses
 * tweens and a delay that it owns and ends them in OnDisable. A context therefore has to be set
 * before the activation, because OnEnable or the task it starts reads it.
 */
#pragma once

#include "engine/core/checked_ptr.hpp"
#include "engine/scene/component.hpp"
#include "frame/core/context_dependant.hpp"

/// The timed steps of `AreaCompletedPopup`. Each takes its context while inactive, plays when it is activated, and
/// then calls its `OnDismissed`; deactivating it earlier calls nothing.
namespace kelmora {

class Button;
class CanvasGroup;
class PassportRendered3DObject;
class RawImage;
class Rendered3DObject;

struct AreaCompletedPanAndCelebrateContext {
    std::function<void()> OnShouldStartPanning;
    // May be empty; the panel then ends its step without telling anyone.
    std::function<void()> OnDismissed;
};

/// Clears the view of the finished area for a while.
class AreaCompletedPanAndCelebratePanel final : public Component,
                                                public IContextDependant<AreaCompletedPanAndCelebrateContext> {
public:
    void SetContext(std::shared_ptr<AreaCompletedPanAndCelebrateContext> context) override { _context = context; }

private:
    void OnEnable() override { WhileEnabled(Play()); }
    Task<> Play();

    Ref<Button> _continueButton;
    Ref<CanvasGroup> _background;

    CheckedPtr<AreaCompletedPanAndCelebrateContext> _context;
    KELMORA_COMPONENT(AreaCompletedPanAndCelebratePanel, _continueButton, _background)
};

struct AreaCompletedPassportContext {
    // May be empty. It is called once for each SetContext, not on activation.
    std::function<Ref<PassportRendered3DObject>()> LoadPassport;
    std::function<void()> OnDismissed;
};

/// Stamps the player's passport.
class AreaCompletedPassportPanel final : public Component, public IContextDependant<AreaCompletedPassportContext> {
public:
    void SetContext(std::shared_ptr<AreaCompletedPassportContext> context) override;

private:
    void OnEnable() override { WhileEnabled(Play()); }
    Task<> Play();

    Ref<CanvasGroup> _background;
    Ref<CanvasGroup> _overlay;
    Ref<RawImage> _picture;

    CheckedPtr<AreaCompletedPassportContext> _context;
    // Loaded in SetContext and kept for Play, which opens it. It is empty if the context had no
    // loader, and a new context replaces it.
    Ref<PassportRendered3DObject> _passport;
    KELMORA_COMPONENT(AreaCompletedPassportPanel, _background, _overlay, _picture)
};

struct AreaCompletedAirplaneContext {
    // May be empty. The panel shows the model through the picture's texture and keeps no reference
    // to it.
    std::function<Ref<Rendered3DObject>()> LoadAirplane;
    std::function<void()> OnDismissed;
};

/// Lets the airplane cross the screen.
class AreaCompletedAirplanePanel final : public Component, public IContextDependant<AreaCompletedAirplaneContext> {
public:
    void SetContext(std::shared_ptr<AreaCompletedAirplaneContext> context) override;

private:
    void OnEnable() override { WhileEnabled(Play()); }
    Task<> Play();

    Ref<RawImage> _picture;

    CheckedPtr<AreaCompletedAirplaneContext> _context;
    KELMORA_COMPONENT(AreaCompletedAirplanePanel, _picture)
};

/// The look of an area's name.
enum class TextObjectType { FreeText, ImageParis, ImageLosAngeles, ImageKualaLumpur, ImageKitzbuhel };
// Has to list the same enumerators as the enum. A new picture also needs its name in the table
// that LookOf searches and an entry in the panel's text objects, or no name is shown for it.
BOOST_DESCRIBE_ENUM(TextObjectType, FreeText, ImageParis, ImageLosAngeles, ImageKualaLumpur, ImageKitzbuhel)

struct AreaCompletedNewAreaContext {
    AreaCompletedNewAreaContext(std::string text, std::function<void()> onDismissed);

    // Must stay declared before the look: members are initialised in this order, and the look is
    // worked out from this text.
    std::string Text;
    std::function<void()> OnDismissed;
    // The type is qualified because the member has the same name and hides it inside the struct.
    kelmora::TextObjectType TextObjectType;
};

/// Announces the next area by its name.
class AreaCompletedNewAreaPanel final : public Component, public IContextDependant<AreaCompletedNewAreaContext> {
public:
    void SetContext(std::shared_ptr<AreaCompletedNewAreaContext> context) override;

private:
    // Pairs a look with the node that shows it. Keys should be unique: of two nodes with the
    // chosen key both would be shown, but only the later one animated.
    struct TextObject {
        TextObjectType Key = TextObjectType::FreeText;
        /// With a canvas group.
        Ref<Node> Value;
        KELMORA_MEMBERS(TextObject, Key, Value)
    };

    void OnEnable() override;
    void OnDisable() override;

    Ref<CanvasGroup> _overlay;
    std::vector<TextObject> _textObjects;

    CheckedPtr<AreaCompletedNewAreaContext> _context;
    // The node that matches the current context, or empty if none does. Set by SetContext, and
    // read at the next activation.
    Ref<Node> _activeTextObject;
    KELMORA_COMPONENT(AreaCompletedNewAreaPanel, _overlay, _textObjects)
};

} // namespace kelmora
