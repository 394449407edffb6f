#pragma once

#include "server/impl/chance.hpp"

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace kelmora::server {

struct Quiz {
    std::string Id;
    int Difficulty = 0;
    /// The whole quiz as it is sent.
    std::string Text;
};

using QuizIds = std::unordered_set<std::string>;

/// The quizzes of the content folder. A category's file is read at each draw, and its JSON is never parsed: deals are
/// few and far between, and the bank, over a megabyte of text, stays on disk between them rather than in the memory of
/// the game that runs the backend beside it.
class QuizBank {
public:
    QuizBank(std::filesystem::path folder, std::uint64_t seed) : _folder(std::move(folder)), _chance(seed) {}

    /// Up to `amount` different quizzes that are not in `skipped`. Early areas favour the easy ones.
    std::vector<Quiz> Draw(int category, size_t amount, const QuizIds& skipped, int area);

private:
    std::filesystem::path _folder;
    Chance _chance;
};

} // namespace kelmora::server
