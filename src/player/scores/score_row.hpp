#pragma once

#include "engine/scene/component.hpp"
#include "frame/core/context_dependant.hpp"
#include "player/scores/player_score.hpp"

namespace kelmora {

class Image;
class Text;

/// The texts of one row of a ranking.
struct ScoreRowContext {
    /// `data` is only read here; null is logged, and leaves the row empty.
    ScoreRowContext(const PlayerScore* data, EventResultType resultType, int position);

    std::shared_ptr<Sprite> Avatar;
    std::string UserName;
    std::string Position;
    std::string Score;
    bool ShowScoreIcon = false;
};

/// One row of a ranking. Its template is `scores/row`.
class ScoreRow final : public Component, public IContextDependant<ScoreRowContext> {
public:
    /// Without an avatar, the row shows its template's picture.
    void SetContext(std::shared_ptr<ScoreRowContext> context) override;
    /// An absent colour stays as it is.
    void UpdateTheme(std::optional<Color> scoreColor, std::optional<Color> nameColor,
                     std::optional<Color> backgroundColor, std::optional<Color> iconColor);

private:
    void OnLoaded() override;

    Ref<Text> _userName;
    Ref<Text> _score;
    Ref<Image> _avatar;
    Ref<Image> _background;
    Ref<Image> _scoreIcon;
    Ref<Node> _scoreIconContainer;
    Ref<Text> _position;
    std::shared_ptr<Sprite> _placeholderAvatar;
    KELMORA_COMPONENT(ScoreRow, _userName, Optional(_score), _avatar, _background, Optional(_scoreIcon),
                      Optional(_scoreIconContainer), Optional(_position))
};

} // namespace kelmora
