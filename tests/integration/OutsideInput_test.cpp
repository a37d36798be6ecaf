/*
 * Sends the game JSON nested far too deep by three routes, a configuration file, a raw command and
 * a text value within a command, and checks that it carries on each time. One process lives
 * through the whole test. Its error output goes to a file that is read only after the process has
 * ended.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameLaunch;
using testing_support::GameProcess;

// Nested(2) gives "[[]]": the brackets balance, so depth is the only thing wrong with them.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// 100,000 levels of brackets once overflowed the stack when the state wrote the configuration out.
TEST(OutsideInput, DeeplyNestedConfigurationIsRefusedAndTheGameGoesOn) {
    ScratchFolder data;
    const auto config = data.Path() / "remote.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(config) << "{\"x\":" << Nested(100000) << "}";
    const auto log = data.Path() / "stderr.txt";
    GameProcess game(data.Path(), {"--remote-config", config.string()}, GameLaunch{.stderrFile = log});
    auto answer = game.SendLine("{\"cmd\":\"config\",\"values\":{\"x\":" + Nested(100000) + "}}");
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], "malformed command: nested deeper than 256 levels");
    // A configuration text value is parsed again by the game: nested deep, it gives way to the default.
    answer = game.Send({{"cmd", "config"}, {"values", {{"premade_levels", Nested(100000)}}}});
    // Accepted, because the brackets sit inside a string and the command around them is shallow.
    EXPECT_EQ(answer["ok"], true);
    game.Send({{"cmd", "seconds"}, {"s", 3}});
    const auto state = game.State();
    EXPECT_EQ(state["ok"], true);
    EXPECT_EQ(state["scene"], "SampleScene");
    EXPECT_EQ(game.Send({{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_NE(ReadAll(log).find("remote configuration " + config.string() +
                                " ignored: it is not valid JSON: nested deeper than 256 levels"),
              std::string::npos);
}

}  // namespace
