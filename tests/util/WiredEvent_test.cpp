/*
 * Checks that wiring an event again swaps out the earlier wired listener while a subscribed one
 * stays: invoking with 2 records 2, then 200.
 */
#include <gtest/gtest.h>

#include <vector>

#include "util/WiredEvent.h"

namespace {

TEST(WiredEventTest, AWiringAgainReplacesTheWiredListenerAndKeepsTheOthers) {
    WiredEvent<int> event;
    std::vector<int> heard;
    event.Subscribe([&](int value) { heard.push_back(value); });
    event.Wire([&](int value) { heard.push_back(10 * value); });
    event.Wire([&](int value) { heard.push_back(100 * value); });

    event.Invoke(2);

    EXPECT_EQ(heard, (std::vector<int>{2, 200}));
}

}  // namespace
