#pragma once

#include "server/impl/chance.hpp"

#include <filesystem>
#include <map>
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

/// The quizzes of the content folder. A category's file is read at its first use, and its JSON is never parsed.
class QuizBank {
public:
    QuizBank(std::filesystem::path folder, std::uint64_t seed) : _folder(std::move(folder)), _chance(seed) {}

    /// Up to `amount` different quizzes that are not in `skipped`. Early areas favour the easy ones.
    std::vector<const Quiz*> Draw(int category, size_t amount, const QuizIds& skipped, int area);

private:
    const std::vector<Quiz>& Category(int category);

    std::filesystem::path _folder;
    Chance _chance;
    std::map<int, std::vector<Quiz>> _categories;
};

} // namespace kelmora::server
