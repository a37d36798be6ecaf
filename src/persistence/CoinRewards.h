#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/records/RecordField.h"

// The daily reward's coin prize per slot, from the remote configuration.
struct CoinRewards {
    std::vector<std::int32_t> amount;

    static constexpr auto Fields() { return std::tuple{engine::Field("amount", &CoinRewards::amount)}; }
};
