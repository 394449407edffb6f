/*
 * Feeds one map controller with sample boxes and pins, first on creation and then at the press of
 * a button. The fixed samples and the stored quiz all end in Show, which hands the controller a
 * new context. The samples give the two opposite corners in no fixed order: some start in the
 * south-west, others in the north-east or north-west.
 */
#include "engine/tasks/wait.hpp"
#include "engine/ui/button.hpp"
#include "frame/services/services.hpp"
#include "quiz/geo_map/geo_map_controller.hpp"
#include "quiz/service/quiz_service.hpp"

namespace kelmora {

/// Tries the map out on boxes of one, four and sixteen tiles, and on a stored quiz.
class GeoMapDebugScene final : public Component {
    void OnCreate() override {
        _oneTileButton->Clicked.Add(this, [this] { OneTileTest(55.6761, 13.5683); });
        _fourTileButton->Clicked.Add(this, [this] { FourTileTest(39.7392, -104.9903); });
        _sixteenTileButton->Clicked.Add(this, [this] { SixteenTileTest({1.3521, 103.8198}, {-50, 10}, {62, 165}); });
        _quizButton->Clicked.Add(this, &GeoMapDebugScene::FromQuizStore);
        ShowFirstMap();
    }

    Task<> ShowFirstMap() {
        // This scene may be the first, whose creation comes before any service.
        co_await Wait::Until(this, Services::Has<IQuizAssetService>);
        const Coordinate capeTown{-33.9121, 18.421};
        const Coordinate sahara{20, 20};
        // In the map's 0..1 space this box is a square with sides of about a quarter: 90 of 360
        // degrees across, and from 0.375 to 0.625 in height. Both pins lie inside it.
        Show({-40.9799, 0.001}, {40.9799, 90}, {capeTown, sahara});
        // The ends are the same coordinates as the two pins, so the line joins them. It follows
        // Show, which gives the map its context.
        _map->ShowLine("line", capeTown, sahara);
    }

    void OneTileTest(double lat, double lng) { Show({59.3251172, 18.0710935}, {52.510885, 13.3989367}, {{lat, lng}}); }
    void FourTileTest(double lat, double lng) {
        Show({49.2608724, -123.113952}, {25.7741566, -80.1935973}, {{lat, lng}});
    }

    void SixteenTileTest(Coordinate pin, Coordinate a, Coordinate b) {
        // The seven pins all lie between the corners that the button passes, so a change to either
        // should keep them together.
        Show(a, b,
             {pin,
              {41.006381, 28.9758715},
              {-33.8698439, 151.2082848},
              {34.956658, 135.776526},
              {50.4500336, 30.5241361},
              {28.6138954, 77.2090057},
              {13.7524938, 100.4935089}});
    }

    Task<> FromQuizStore() {
        const auto quiz = co_await Services::Get<IQuizService>()->GetQuiz(IxQuizCategory::ImageCities);
        // AnswerAs gives null for a quiz whose answer is not a guess on the map, hence the Require
        // around it before Bounds is read.
        const auto answer = Require(quiz).AnswerAs<IxQuizAnswerMapDistance>();
        // Bounds, its corners and the place's coordinates are all optional, and value() throws
        // when one is absent.
        const BoundingBox bounds = Require(answer).Bounds.value();
        Show(bounds.Min.value(), bounds.Max.value(), {Require(answer->Location).Coordinates.value()});
    }

    void Show(Coordinate a, Coordinate b, std::vector<Coordinate> pins) {
        _map->SetContext(std::make_shared<GeoMapControllerContext>(a, b, std::move(pins)));
    }

    Ref<GeoMapController> _map;
    Ref<Button> _oneTileButton;
    Ref<Button> _fourTileButton;
    Ref<Button> _sixteenTileButton;
    Ref<Button> _quizButton;
    KELMORA_COMPONENT(GeoMapDebugScene, _map, _oneTileButton, _fourTileButton, _sixteenTileButton, _quizButton)
};

} // namespace kelmora
