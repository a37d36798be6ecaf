#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/CommandSource.h"
#include "platform/app/DriverError.h"

namespace engine {

// Reads JSON-line commands and answers each with one JSON line. "frames" and "seconds"
// let the game run before they answer; everything else answers at once.
class AutomationDriver {
public:
    using Answer = nlohmann::ordered_json;
    // Returns the answer's fields ("ok" is added); throws DriverError for a command it refuses.
    using Handler = std::function<Answer(const nlohmann::json& command)>;
    using Writer = std::function<void(const std::string& line)>;

    AutomationDriver(std::unique_ptr<CommandSource> source, Writer writer);

    void RegisterCommand(const std::string& name, Handler handler);

    // Runs commands until one waits for frames or none is left; `block` waits for input (headless).
    void Poll(bool block);
    // Called after each frame: counts down a pending wait and answers when it is over.
    void AfterFrame();

    // A handler that can only answer once the next frame was drawn (a screenshot) calls this;
    // `finish` gives the answer then, or throws DriverError.
    void AnswerAfterNextFrame(std::function<Answer()> finish) { deferred_ = std::move(finish); }

    bool waiting() const { return wait_.has_value() || deferred_ != nullptr; }
    bool ended() const { return ended_ && !waiting(); }
    bool quitRequested() const { return quit_; }

    // Runs one command line and returns its answer (or nothing when it waits for frames).
    std::optional<std::string> Execute(const std::string& line);

    // Reads a field of a command, throwing DriverError naming it when absent or of the wrong type.
    template <typename T>
    static T Field(const nlohmann::json& command, const char* name) {
        if (!command.contains(name)) {
            throw DriverError(std::string("missing field \"") + name + "\"");
        }
        try {
            return command.at(name).get<T>();
        } catch (const nlohmann::json::exception&) {
            throw DriverError(std::string("field \"") + name + "\" has the wrong type");
        }
    }

private:
    struct Wait {
        std::int64_t untilFrame = -1;
        double untilTime = -1;
    };

    Answer StartWait(const nlohmann::json& command, bool seconds);
    std::string Error(const std::string& message) const;
    std::string Finish(const std::string& name, const std::function<Answer()>& produce) const;

    std::unique_ptr<CommandSource> source_;
    Writer writer_;
    std::map<std::string, Handler> handlers_;
    std::optional<Wait> wait_;
    std::function<Answer()> deferred_;
    std::string deferredName_;
    bool ended_ = false;
    bool quit_ = false;
};

}  // namespace engine
