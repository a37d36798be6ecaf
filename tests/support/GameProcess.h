#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/types.h>

namespace testing_support {

// How a GameProcess runs besides its arguments.
struct GameLaunch {
    bool window = false;               // a real window instead of --headless (screenshots need one)
    std::filesystem::path stderrFile;  // the game's stderr goes here when set (long runs log a lot)
};

// The game binary run headless under the automation driver, one JSON line in, one out.
class GameProcess {
public:
    // Starts `snowsweep --headless --drive --data-dir DIR` plus `extraArgs`.
    GameProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& extraArgs = {},
                const GameLaunch& launch = {});
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    // Sends one command and returns its answer (a JSON object; {"ok":false,...} on a dead game).
    nlohmann::json Send(const nlohmann::json& command);
    nlohmann::json SendLine(const std::string& line);
    nlohmann::json State() { return Send({{"cmd", "state"}}); }
    // Only these top-level fields of the state are built and sent.
    nlohmann::json State(const std::vector<std::string>& fields) { return Send({{"cmd", "state"}, {"fields", fields}}); }
    nlohmann::json Frames(int n) { return Send({{"cmd", "frames"}, {"n", n}}); }

    pid_t pid() const { return pid_; }  // -1 once waited for
    void Kill();  // SIGKILL, no chance to clean up
    // Closes stdin and waits; returns the exit code (-signal when killed by one).
    int Wait();

    // Runs the game to completion with these arguments and returns its exit code.
    static int RunToExit(const std::vector<std::string>& args, std::string* stderrText = nullptr);

private:
    pid_t pid_ = -1;
    FILE* toGame_ = nullptr;
    FILE* fromGame_ = nullptr;
};

}  // namespace testing_support
