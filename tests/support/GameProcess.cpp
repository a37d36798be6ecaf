/*
 * Runs the game binary as a child process and talks to it over two pipes, one line of JSON each
 * way. The constructor forks and ties the pipes to the child's stdin and stdout, Send and SendLine
 * write a command and block until its answer, and Wait closes the input and reaps the child. After
 * Wait, pid_ is -1 and toGame_ is null, so later calls return without touching a process.
 */
#include "support/GameProcess.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

// The pointers lead into the strings of `args`, which must outlive the result and stay unchanged.
// execv needs the closing null.
std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

GameProcess::GameProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& extraArgs,
                         const GameLaunch& launch) {
    // Seeded, so a test sees the same snow every run.
    std::vector<std::string> args{SNOWSWEEP_BINARY, "--drive", "--seed", "7", "--data-dir", dataDir.string()};
    if (!launch.window) {
        args.insert(args.begin() + 1, "--headless");
    }
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        throw std::runtime_error("pipe failed");
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        // A child that kept the write end of its own stdin would never see that input end.
        close(in[1]);
        close(out[0]);
        if (!launch.stderrFile.empty()) {
            const int err = open(launch.stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (err >= 0) {
                dup2(err, STDERR_FILENO);
            }
        }
        auto argv = Argv(args);
        execv(argv[0], argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and stdio buffers that
        // fork copied from the test.
        _exit(127);
    }
    close(in[0]);
    // While the test held this end open, fgets would not see the end of the output when the game
    // dies.
    close(out[1]);
    toGame_ = fdopen(in[1], "w");
    fromGame_ = fdopen(out[0], "r");
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        Kill();
        Wait();
    }
    if (fromGame_) {
        fclose(fromGame_);
    }
}

nlohmann::json GameProcess::Send(const nlohmann::json& command) { return SendLine(command.dump()); }

nlohmann::json GameProcess::SendLine(const std::string& line) {
    if (!toGame_ || std::fprintf(toGame_, "%s\n", line.c_str()) < 0 || std::fflush(toGame_) != 0) {
        return {{"ok", false}, {"error", "the game is not running"}};
    }
    std::string answer;
    char buffer[65536];
    // An answer longer than 65535 characters comes in pieces: one of 100000 takes two reads.
    while (std::fgets(buffer, sizeof buffer, fromGame_)) {
        answer += buffer;
        if (!answer.empty() && answer.back() == '\n') {
            break;
        }
    }
    if (answer.empty()) {
        return {{"ok", false}, {"error", "the game closed its output"}};
    }
    // A game killed while it wrote leaves half a line.
    if (answer.back() != '\n') {
        return {{"ok", false}, {"error", "the game closed its output in the middle of an answer"}};
    }
    nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (parsed.is_discarded()) {
        return {{"ok", false}, {"error", "the game's answer is not JSON: " + answer.substr(0, 200)}};
    }
    return parsed;
}

// Only sends the signal; the pid stays taken until Wait reaps the child.
void GameProcess::Kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
    }
}

int GameProcess::Wait() {
    if (toGame_) {
        fclose(toGame_);
        toGame_ = nullptr;
    }
    if (pid_ <= 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // SIGKILL is 9, so a game ended by Kill gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int GameProcess::RunToExit(const std::vector<std::string>& extra, std::string* stderrText) {
    std::vector<std::string> args{SNOWSWEEP_BINARY};
    args.insert(args.end(), extra.begin(), extra.end());
    int err[2];
    if (pipe(err) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(err[1], STDERR_FILENO);
        close(err[0]);
        auto argv = Argv(args);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(err[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    // Read to the end before waitpid: a child blocked on a full pipe would never exit.
    while ((n = read(err[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (stderrText) {
        *stderrText = text;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace testing_support
