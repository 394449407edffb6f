/*
 * Reads one category's quizzes from its tab-separated file and draws some of them at random. The
 * area and a quiz's difficulty pick a weight, the weight sets how soon the quiz tends to arrive,
 * and the earliest arrivals are handed out. A draw advances the bank's random source, so draws
 * must not run on several threads at once.
 */
#include "server/impl/quiz_bank.hpp"

#include "server/impl/files.hpp"
#include "server/impl/text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kelmora::server {
namespace {

constexpr int Difficulties = 4;
constexpr int Stages = 4;
// How likely an easy, medium, hard and extreme quiz is to come next, in areas 0, 1, 2 and all later ones.
constexpr double Weights[Stages][Difficulties] = {{40, 10, 2, 0.5}, {12, 10, 3, 1}, {6, 8, 5, 2}, {4, 5, 5, 3}};

double Weight(const Quiz& quiz, int area) {
    // Out-of-range values take the nearest row or column: area 7 reads the row for 3, and
    // difficulty 0 counts as easy.
    return Weights[std::clamp(area, 0, Stages - 1)][std::clamp(quiz.Difficulty, 1, Difficulties) - 1];
}

std::vector<Quiz> ReadCategory(const std::filesystem::path& file) {
    const std::string text = ReadFile(file).value_or("");
    std::vector<Quiz> quizzes;
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string_view> columns = Split(line, '\t');
        if (columns.size() != 3 || !ParseInt(columns[1])) {
            // Blank lines don't count, so the number is that of the quiz, not of the line.
            throw std::runtime_error(fmt::format("{}: quiz {} is malformed", file.string(), quizzes.size() + 1));
        }
        quizzes.push_back({std::string(columns[0]), *ParseInt(columns[1]), std::string(columns[2])});
    }
    return quizzes;
}

} // namespace

std::vector<Quiz> QuizBank::Draw(int category, size_t amount, const QuizIds& skipped, int area) {
    std::vector<Quiz> quizzes = ReadCategory(_folder / fmt::format("{}.tsv", category));
    // Each quiz waits a random time that shrinks with its weight; the first to arrive are drawn.
    std::vector<std::pair<double, Quiz*>> arrivals;
    for (Quiz& quiz : quizzes) {
        if (!skipped.contains(quiz.Id)) {
            // With a chance of 0.5 the wait is 0.69 / weight: in area 0 about 0.017 for an easy
            // quiz and 1.39 for an extreme one. The pointers need `quizzes` to keep its size from
            // here on.
            arrivals.emplace_back(-std::log1p(-_chance.Between(0, 1)) / Weight(quiz, area), &quiz);
        }
    }
    const auto last = arrivals.begin() + static_cast<std::ptrdiff_t>(std::min(amount, arrivals.size()));
    std::partial_sort(arrivals.begin(), last, arrivals.end());

    std::vector<Quiz> drawn;
    for (auto arrival = arrivals.begin(); arrival != last; ++arrival) {
        drawn.push_back(std::move(*arrival->second));
    }
    return drawn;
}

} // namespace kelmora::server
