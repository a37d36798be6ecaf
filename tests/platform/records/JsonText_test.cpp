/*
 * Checks the parse step that turns text into a JSON value, reporting failure through its return
 * value and an error string instead of an exception, and refusing nesting beyond a fixed depth.
 */
#include "platform/records/JsonText.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using engine::JsonText;

// Wraps the inside in depth pairs of brackets: Nested(2) gives "[[]]".
std::string Nested(int depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(JsonTextTest, NestingUpToTheLimitParsesAndDeeperIsRefusedNamingTheLimit) {
    struct Case {
        std::string text;
        bool parses;
    };
    // An object counts as a level like an array does, so the limit is reached by one object around
    // kMaxDepth - 1 arrays.
    const Case cases[] = {
        {Nested(JsonText::kMaxDepth), true},
        {Nested(JsonText::kMaxDepth + 1), false},
        {"{\"a\":" + Nested(JsonText::kMaxDepth - 1) + "}", true},
        {"{\"a\":" + Nested(JsonText::kMaxDepth) + "}", false},
        {Nested(100000), false},  // once a stack overflow when written out again
        {"[\"" + std::string(1000, '[') + "\"]", true},  // brackets inside a text do not nest
        {"[\"\\\"" + std::string(1000, '[') + "\"]", true},  // nor after an escaped quote in it
    };
    for (const Case& c : cases) {
        // Starts as a number so that the null check below proves that a refusal overwrites the old
        // value.
        nlohmann::json value = 1;
        std::string error;
        EXPECT_EQ(JsonText::Parse(c.text, value, error), c.parses) << c.text.substr(0, 40);
        if (c.parses) {
            // Works as a comparison because the inputs contain no whitespace and dump() writes
            // none by default.
            EXPECT_EQ(value.dump(), c.text);
        } else {
            EXPECT_EQ(error, "nested deeper than 256 levels");
            EXPECT_TRUE(value.is_null());
        }
    }
}

TEST(JsonTextTest, MalformedTextAndNumbersPastTheDoubleRangeAreRefusedWithTheReason) {
    for (const std::string text : {"{", "[1,]", "1e999", ""}) {
        nlohmann::json value;
        std::string error;
        EXPECT_FALSE(JsonText::Parse(text, value, error)) << text;
        EXPECT_NE(error.find("[json.exception."), std::string::npos) << text << ": " << error;
    }
}

}  // namespace
