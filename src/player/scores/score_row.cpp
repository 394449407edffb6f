/*
 * Formats one leaderboard entry as display text and puts it into a row's widgets. The context does
 * the formatting once, according to the event's result type, and the row only copies its fields.
 * Colours are set separately and do not depend on the context.
 */
#include "player/scores/score_row.hpp"

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "frame/logging/logger.hpp"
#include "frame/presentation/int_extensions.hpp"

namespace kelmora {

namespace {

void Recolor(const Ref<Graphic>& graphic, std::optional<Color> color) {
    // A missing widget or colour leaves things as they are, so a theme can change just some parts.
    if (graphic && color) {
        graphic->SetColor(*color);
    }
}

} // namespace

ScoreRowContext::ScoreRowContext(const PlayerScore* data, EventResultType resultType, int position) {
    if (!data) {
        // The context stays usable, with its fields at their initial values.
        Logger().Error("PlayerScore data is null");
        return;
    }
    Avatar = data->AvatarSprite;
    UserName = data->ScreenName;
    Position = std::to_string(position);
    switch (resultType) {
    case EventResultType::TimeQuiz:
        Score = IntExtensions::ToTimePresentation(data->Result);
        ShowScoreIcon = true;
        break;
    case EventResultType::GlobetrotterEvent:
        Score = IntExtensions::ToMoneyPresentation(data->Result);
        ShowScoreIcon = true;
        break;
    case EventResultType::DistanceQuiz: Score = IntExtensions::ToDistancePresentation(data->Result); break;
    default: Logger().Error("Unknown EventResultType: {}", resultType);
    }
}

void ScoreRow::SetContext(std::shared_ptr<ScoreRowContext> context) {
    const ScoreRowContext& row = Require(context);
    // Falling back to the placeholder also clears the picture of an earlier entry when the row is
    // reused.
    _avatar->SetSprite(row.Avatar ? row.Avatar : _placeholderAvatar);
    _userName->SetText(row.UserName);
    // Position, score and icon are optional in a row's layout; avatar and name are not.
    if (_position) {
        _position->SetText(row.Position);
    }
    if (_score) {
        _score->SetText(row.Score);
    }
    if (_scoreIconContainer) {
        _scoreIconContainer->SetActive(row.ShowScoreIcon);
    }
}

void ScoreRow::UpdateTheme(std::optional<Color> scoreColor, std::optional<Color> nameColor,
                           std::optional<Color> backgroundColor, std::optional<Color> iconColor) {
    Recolor(_background, backgroundColor);
    Recolor(_userName, nameColor);
    Recolor(_score, scoreColor);
    Recolor(_scoreIcon, iconColor);
}

void ScoreRow::OnLoaded() {
    // Must run before the first SetContext, which overwrites the sprite that is kept here.
    _placeholderAvatar = _avatar->GetSprite();
}

} // namespace kelmora
