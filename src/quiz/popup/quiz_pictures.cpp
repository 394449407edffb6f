/*
 * Gathers the pictures a quiz popup will draw and readies them ahead of its first frame.
 * StoredWith collects the textures already attached to the quiz, while Ready adds sprites it loads
 * itself: map tiles and, given a theme, the host and the theme's art. Ready ends with two lists,
 * the textures to be readied and the assets to be held, and gives both to ReadyPictures.
 */
#include "quiz/popup/quiz_pictures.hpp"

#include "content/addressables/addressable_service.hpp"
#include "content/assets/asset_services.hpp"
#include "engine/graphics/sprite.hpp"
#include "frame/services/services.hpp"
#include "quiz/geo_map/geo_map_controller_context.hpp"
#include "quiz/popup/impl/quiz_controller_context.hpp"

namespace kelmora {
namespace {

// Either picture may be null here; StoredWith strips the nulls once everything is collected.
void AddPicturesOf(const std::shared_ptr<IxLocation>& place, std::vector<std::shared_ptr<Texture>>& pictures) {
    if (place) {
        pictures.push_back(place->FlagTexture);
        pictures.push_back(place->OutlineTexture);
    }
}

} // namespace

std::vector<std::shared_ptr<Texture>> QuizPictures::StoredWith(const IxQuiz& quiz) {
    std::vector<std::shared_ptr<Texture>> pictures;
    if (const auto question = quiz.QuestionAs<IxQuizQuestionCustomImage>()) {
        pictures.push_back(question->ImageTexture);
    }
    if (const auto question = quiz.QuestionAs<IxQuizQuestionFlag>()) {
        AddPicturesOf(question->Location, pictures);
    }
    if (const auto question = quiz.QuestionAs<IxQuizQuestionOutline>()) {
        AddPicturesOf(question->Location, pictures);
    }
    // Checked apart from the question, since a quiz can have pictures on both sides.
    if (const auto answer = quiz.AnswerAs<IxQuizAnswerFlagOptions>()) {
        for (const auto& place : answer->LocationOptions) {
            AddPicturesOf(place, pictures);
        }
    }
    std::erase(pictures, nullptr);
    return pictures;
}

namespace {

/// The tiles that the popup's maps ask for: of the same square of the world as theirs.
Task<MapTiles> LoadMapOf(std::shared_ptr<IxQuiz> quiz) {
    const auto answer = quiz->AnswerAs<IxQuizAnswerMapDistance>();
    // Without both corners there is no square to ask for, so no tiles are loaded.
    if (!answer || !answer->Bounds || !answer->Bounds->Min || !answer->Bounds->Max) {
        co_return {};
    }
    const GeoMapControllerContext map(*answer->Bounds->Min, *answer->Bounds->Max);
    co_return co_await Services::Get<IQuizAssetService>()->LoadMapTiles(map.TileIds());
}

} // namespace

Task<Readied> QuizPictures::Ready(std::shared_ptr<IxQuiz> quiz, std::shared_ptr<MiniGameTheme> theme) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& [id, tile] : co_await LoadMapOf(quiz)) {
        sprites.push_back(tile);
    }
    HeldAssets held;
    if (theme) {
        const auto shown = QuizDataProcessor::Run(*quiz);
        sprites.push_back(co_await Services::Get<IAddressableService>()->LoadSpriteAsync(shown->HostImagePath));
        sprites.push_back(QuizDataProcessor::BackdropOf(quiz->Category, *theme));
        sprites.push_back(theme->TimerStripesSprite);
        sprites.push_back(theme->BonusCapsuleBackground);
        // Moved away after its last use above.
        held.push_back(std::move(theme));
    }
    std::vector<std::shared_ptr<Texture>> pictures = StoredWith(*quiz);
    for (auto& sprite : sprites) {
        if (sprite) {
            // The texture is taken before the sprite is moved, as the moved-from pointer is null.
            pictures.push_back(sprite->GetTexture());
            held.push_back(std::move(sprite));
        }
    }
    std::erase(pictures, nullptr);
    // The textures are copied into `held` first, because the next line moves the list away.
    held.insert(held.end(), pictures.begin(), pictures.end());
    co_return co_await ReadyPictures(std::move(pictures), std::move(held));
}

} // namespace kelmora
