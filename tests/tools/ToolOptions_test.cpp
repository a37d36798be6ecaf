/*
 * Runs command lines through a ToolOptions parser bound to two variables, then checks the result,
 * the values left behind and whether stderr was written to.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToolOptions.h"

namespace {

struct Case {
    std::vector<std::string> words;
    bool parses;
    std::string out;   // after the parse
    std::string only;
};

TEST(ToolOptions, NamedValuesAreReadAndAnythingElseFailsTheParse) {
    // A repeated option keeps its last value, so "a" then "b" leaves "b". The failing lines leave
    // both defaults as they were.
    for (const Case& c : {Case{{}, true, "default", ""}, Case{{"--out", "dir", "--only", "x"}, true, "dir", "x"},
                          Case{{"--only", "a", "--only", "b"}, true, "default", "b"},
                          Case{{"--out"}, false, "default", ""}, Case{{"--colour", "red"}, false, "default", ""},
                          Case{{"dir"}, false, "default", ""}}) {
        std::filesystem::path out = "default";
        std::string only;
        std::vector<char*> argv{const_cast<char*>("tool")};
        // Parse takes mutable char pointers, so they point into this copy, which must not change
        // while argv is used.
        std::vector<std::string> words = c.words;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        testing::internal::CaptureStderr();
        const bool parsed = ToolOptions("tool [--out DIR] [--only NAME]")
                                .Add("--out", out)
                                .Add("--only", only)
                                .Parse(static_cast<int>(argv.size()), argv.data());
        const std::string printed = testing::internal::GetCapturedStderr();
        SCOPED_TRACE(testing::PrintToString(c.words));
        EXPECT_EQ(parsed, c.parses);
        EXPECT_EQ(printed.empty(), c.parses) << printed;
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(only, c.only);
    }
}

}  // namespace
