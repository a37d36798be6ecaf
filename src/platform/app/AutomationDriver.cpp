/*
 * Runs automation commands for the game between frames. Poll takes lines from the source and hands
 * them to Execute, which parses a line, finds its handler and wraps the result as a JSON answer
 * for the writer. A command that has to wait leaves wait_ or deferred_ set, and Poll reads nothing
 * more until AfterFrame has written the late answer. A game loop therefore calls Poll before a
 * frame and AfterFrame behind it.
 */
#include "platform/app/AutomationDriver.h"

#include "platform/records/JsonText.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

// Answers quote what they were sent, and a line need not be UTF-8: such bytes are written as U+FFFD
// rather than stopping the answer.
std::string Dump(const AutomationDriver::Answer& answer) {
    // An indent of -1 keeps the answer on a single line, which a line-based protocol depends on.
    return answer.dump(-1, ' ', false, AutomationDriver::Answer::error_handler_t::replace);
}

}  // namespace

AutomationDriver::AutomationDriver(std::unique_ptr<CommandSource> source, Writer writer)
    : source_(std::move(source)), writer_(std::move(writer)) {
    // The handler holds this, so the driver must stay at the address it was built at.
    RegisterCommand("quit", [this](const nlohmann::json&) {
        quit_ = true;
        return Answer::object();
    });
}

void AutomationDriver::RegisterCommand(const std::string& name, Handler handler) {
    handlers_[name] = std::move(handler);
}

void AutomationDriver::Poll(bool block) {
    while (!waiting() && !quit_ && !ended_) {
        auto line = source_->Next(block);
        if (!line) {
            ended_ = source_->Ended();
            return;
        }
        if (line->find_first_not_of(" \t\r") == std::string::npos) {
            continue;  // blank lines are allowed between commands
        }
        if (auto answer = Execute(*line)) {
            writer_(*answer);
        }
    }
}

std::optional<std::string> AutomationDriver::Execute(const std::string& line) {
    nlohmann::json command;
    std::string malformed;
    if (!JsonText::Parse(line, command, malformed)) {
        return Error("malformed command: " + malformed);
    }
    // The object test comes first because indexing an array by name throws, and out here, before
    // Finish, nothing would turn that into an answer.
    if (!command.is_object() || !command.contains("cmd") || !command["cmd"].is_string()) {
        return Error("a command is a JSON object with a \"cmd\" text field");
    }
    const std::string name = command["cmd"].get<std::string>();
    if (name != "frames" && name != "seconds" && !handlers_.count(name)) {
        return Error("unknown command \"" + name + "\"");
    }
    std::string answer = Finish(name, [&]() -> Answer {
        if (name == "frames" || name == "seconds") {
            return StartWait(command, name == "seconds");
        }
        return handlers_.at(name)(command);
    });
    // StartWait or AnswerAfterNextFrame has put the driver on hold, so the answer just built is
    // dropped and AfterFrame writes the real one.
    if (waiting()) {
        deferredName_ = name;
        return std::nullopt;
    }
    return answer;
}

std::string AutomationDriver::Finish(const std::string& name, const std::function<Answer()>& produce) const {
    try {
        // A handler field also called "ok" would replace this value in the update below.
        Answer out = {{"ok", true}};
        out.update(produce());
        return Dump(out);
    } catch (const DriverError& e) {
        return Error("command \"" + name + "\": " + e.what());
    } catch (const std::exception& e) {
        return Error("command \"" + name + "\" failed: " + e.what());
    }
}

AutomationDriver::Answer AutomationDriver::StartWait(const nlohmann::json& command, bool seconds) {
    Wait wait;
    if (seconds) {
        const double s = Field<double>(command, "s");
        if (!(s >= 0) || s > kMaxWaitSeconds) {
            throw DriverError("\"s\" must be a number of seconds from 0 to " + std::to_string(kMaxWaitSeconds));
        }
        wait.untilTime = Time::unscaledTime() + s;
        if (s > 0) {
            wait_ = wait;
        }
    } else {
        const auto n = Field<std::int64_t>(command, "n");
        if (n < 0 || n > kMaxWaitFrames) {
            throw DriverError("\"n\" must be a number of frames from 0 to " + std::to_string(kMaxWaitFrames));
        }
        wait.untilFrame = Time::frameCount() + n;
        // At frame 100, n = 5 gives untilFrame 105. With n = 0 no wait is set, so Execute returns
        // the fields below at once.
        if (n > 0) {
            wait_ = wait;
        }
    }
    return {{"frame", Time::frameCount()}, {"time", Time::unscaledTime()}};
}

void AutomationDriver::AfterFrame() {
    if (deferred_) {
        auto finish = std::move(deferred_);
        // A moved-from std::function has no promised state; without this line waiting() could stay
        // true and Poll would read no further.
        deferred_ = nullptr;
        writer_(Finish(deferredName_, finish));
        return;
    }
    if (!wait_) {
        return;
    }
    if (WaitIsOver(*wait_)) {
        wait_.reset();
        Answer out = {{"ok", true}, {"frame", Time::frameCount()}, {"time", Time::unscaledTime()}};
        writer_(Dump(out));
    }
}

bool AutomationDriver::WaitIsOver(const Wait& wait) {
    // StartWait fills one of the two limits; the other stays at -1 and takes no part.
    const bool framesDone = wait.untilFrame >= 0 && Time::frameCount() >= wait.untilFrame;
    // Half a microsecond of slack: unscaled time is a sum of float frame times.
    const bool timeDone = wait.untilTime >= 0 && Time::unscaledTime() + 5e-7 >= wait.untilTime;
    return framesDone || timeDone;
}

std::string AutomationDriver::Error(const std::string& message) const {
    return Dump(Answer{{"ok", false}, {"error", message}});
}

}  // namespace engine
