/*
 * Declares the stateless roll handler; both kinds of roll share one private ticket charge.
 */
#pragma once

#include "board/service/roll_handler.hpp"

namespace kelmora {

class RollHandler final : public IRollHandler {
public:
    int Random(bool freeRoll) override;
    void Forced(int roll, bool freeRoll) override;

private:
    static void WithdrawTicket();
};

} // namespace kelmora
