#pragma once

#include "engine/render/preload.hpp"
#include "quiz/popup/mini_game_popup_context.hpp"
#include "world/co_explorers/ix_co_explorer.hpp"

namespace kelmora {

struct TouristClashPopupResult final : IPopupResult {
    /// Of all rounds, played or not.
    std::vector<std::shared_ptr<IxQuiz>> PreparedQuizzes;
    /// Of the rounds that were played.
    std::vector<TileQuizPopupResult> QuizResults;
    /// Null unless the prize was claimed.
    std::shared_ptr<kelmora::RewardBundle> RewardBundle;
    bool Success = false;
    bool DidQuit = false;
};

struct TouristClashPopupContext final : PopupContext<TouristClashPopupResult> {
    TouristClashPopupContext(std::vector<IxCoExplorerGroupMember> coExplorers, int communityChestAmount,
                             std::vector<std::shared_ptr<MiniGamePopupContext>> miniGameContexts, bool hasMultiplier)
        : CoExplorers(std::move(coExplorers)),
          CommunityChestAmount(communityChestAmount),
          MiniGameContexts(std::move(miniGameContexts)),
          HasMultiplier(hasMultiplier) {}

    PopupType Type() const override { return PopupType::DurovodIzavo; }

    /// The whole field, the player included; each of the others has a result for every round.
    std::vector<IxCoExplorerGroupMember> CoExplorers;
    /// What a winner is paid, with the tile's multiplier in it.
    int CommunityChestAmount;
    /// One for each round.
    std::vector<std::shared_ptr<MiniGamePopupContext>> MiniGameContexts;
    bool HasMultiplier;
    /// The readying of what the quiz of the round at that index draws beyond the popup's own art, asked for once the
    /// round comes next; empty for none.
    std::function<Task<Readied>(size_t)> RoundPictures;
};

} // namespace kelmora
