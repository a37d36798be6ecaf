#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/PrefsWriterFormat.h"

extern char** environ;

namespace {

using ::testing::IsEmpty;

// The writer process with its stdout on a pipe.
class WriterProcess {
public:
    explicit WriterProcess(const std::string& storePath) {
        int fds[2];
        if (pipe(fds) != 0) {
            ADD_FAILURE() << "pipe failed";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string program = SNOWSWEEP_TEST_HELPERS "/prefs_writer";
        std::vector<char*> argv{program.data(), const_cast<char*>(storePath.c_str()), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            ADD_FAILURE() << "cannot start " << program;
            // Keeps the later cleanup from signalling a process that was never started.
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its copy of the writing end, or reading would never reach the
        // end of the output after the writer dies.
        close(fds[1]);
        output_ = fdopen(fds[0], "r");
    }

    ~WriterProcess() {
        // The check also matters because kill with a pid of -1 signals every process the user may
        // signal.
        if (pid_ > 0) {
            KillAndWait();
        }
        if (output_) {
            std::fclose(output_);
        }
    }

    // The step of the next "wrote <step>" line; -1 at the end of the output.
    long NextReportedStep() {
        char* line = nullptr;
        std::size_t capacity = 0;
        long step = -1;
        // At the end of the output the condition stops early and step keeps its -1; a line of
        // another form is set to -1 as well.
        if (output_ && getline(&line, &capacity, output_) > 0 && std::sscanf(line, "wrote %ld", &step) != 1) {
            step = -1;
        }
        // getline may allocate the buffer even when it fails, so it is freed on each path.
        std::free(line);
        return step;
    }

    // Returns the wait status.
    int KillAndWait() {
        kill(pid_, SIGKILL);
        int status = 0;
        // Reaps the process, so it has fully ended and no longer holds the database when this
        // returns.
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
};

class PrefsCrashDurabilityTest : public ::testing::TestWithParam<long> {};

TEST_P(PrefsCrashDurabilityTest, EveryReportedStepSurvivesSigkillWholeAndNoneIsTorn) {
    ScratchFolder folder;
    auto path = folder.Path() / engine::SqlitePreferenceStore::kFileName;
    long killAfter = GetParam();
    long lastReported = -1;
    {
        WriterProcess writer(path.string());
        while (lastReported < killAfter) {
            long step = writer.NextReportedStep();
            ASSERT_EQ(step, lastReported + 1) << "the writer stopped early";
            lastReported = step;
        }
        int status = writer.KillAndWait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Lines already in the pipe were reported before the kill, so they count too.
        for (long step = writer.NextReportedStep(); step >= 0; step = writer.NextReportedStep()) {
            lastReported = step;
        }
    }
    LogCapture log;

    engine::SqlitePreferenceStore store(path);

    ASSERT_TRUE(store.Saving());
    EXPECT_THAT(log.Lines(), IsEmpty());  // in particular, not moved aside as broken
    int stepsDone = store.GetInt(prefs_writer::kStepsKey, 0);
    EXPECT_GE(stepsDone, lastReported + 1);
    EXPECT_LE(stepsDone, lastReported + 2);  // the step in flight may or may not have landed
    for (long step = 0; step < stepsDone; ++step) {
        ASSERT_EQ(store.GetString(prefs_writer::Key(step)), prefs_writer::Value(step)) << "step " << step;
    }
    // A step is saved whole or not at all: no text beyond the counted steps.
    EXPECT_FALSE(store.HasKey(prefs_writer::Key(stepsDone)));
    EXPECT_EQ(store.Entries().size(), static_cast<std::size_t>(stepsDone) + 1);
}

// Stops the writer right after its first report, early on, and after a longer run.
INSTANTIATE_TEST_SUITE_P(KillPoints, PrefsCrashDurabilityTest, ::testing::Values(0L, 7L, 60L));

}  // namespace
