#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

enum class DeadlineType {
    EndOfDay,
    /// A week ends with its Saturday.
    EndOfWeek,
    Custom,
};
BOOST_DESCRIBE_ENUM(DeadlineType, EndOfDay, EndOfWeek, Custom)

/// When a mission ends, in UTC.
class MissionDeadline {
public:
    /// A custom one's date is today's unless it is authored.
    explicit MissionDeadline(DeadlineType type = DeadlineType::EndOfDay);

    /// The last Unix second of a mission that starts now. Throws for an unknown type.
    int ToUnixSeconds() const;

    DeadlineType Type;

private:
    int _year = 0;
    int _month = 0;
    int _day = 0;
    int _hour = 0;
    int _minute = 0;
    KELMORA_MEMBERS(MissionDeadline, Type, _year, _month, _day, _hour, _minute)
};

} // namespace kelmora
