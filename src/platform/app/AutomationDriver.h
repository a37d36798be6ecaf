#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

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

    // The most one frames or seconds command waits for: a wait has to end for the next line to be read.
    static constexpr std::int64_t kMaxWaitFrames = 1'000'000;
    static constexpr std::int64_t kMaxWaitSeconds = 10'000;

    AutomationDriver(std::unique_ptr<CommandSource> source, Writer writer);

    void RegisterCommand(const std::string& name, Handler handler);

    // Runs commands until one waits for frames or none is left; `block` waits for input (headless).
    void Poll(bool block);
    // Called after each frame: counts down a pending wait and answers when it is over.
    void AfterFrame();
    // Whether AfterFrame answers after the frame just run (headless mode draws only those frames).
    bool AnswersAfterFrame() const { return deferred_ != nullptr || (wait_ && WaitIsOver(*wait_)); }

    // A handler that can only answer once the next frame was drawn (a screenshot) calls this;
    // `finish` gives the answer then, or throws DriverError.
    void AnswerAfterNextFrame(std::function<Answer()> finish) { deferred_ = std::move(finish); }

    bool waiting() const { return wait_.has_value() || deferred_ != nullptr; }
    bool ended() const { return ended_ && !waiting(); }
    bool quitRequested() const { return quit_; }

    // Runs one command line and returns its answer (or nothing when it waits for frames).
    std::optional<std::string> Execute(const std::string& line);

    // Reads a field of a command, throwing DriverError naming it when absent or of the wrong type. A field
    // of an integer type takes a JSON integer, and a number field only a value its type can hold.
    template <typename T>
    static T Field(const nlohmann::json& command, const char* name) {
        if (!command.contains(name)) {
            throw DriverError(std::string("missing field \"") + name + "\"");
        }
        const nlohmann::json& value = command.at(name);
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (!value.is_number() || (std::is_integral_v<T> && !value.is_number_integer())) {
                throw DriverError(std::string("field \"") + name + "\" has the wrong type");
            }
            if (!Fits<T>(value)) {
                throw DriverError(std::string("field \"") + name + "\" is out of range");
            }
        }
        try {
            return value.get<T>();
        } catch (const nlohmann::json::exception&) {
            throw DriverError(std::string("field \"") + name + "\" has the wrong type");
        }
    }

private:
    // Converting a number that T cannot hold would be undefined.
    template <typename T>
    static bool Fits(const nlohmann::json& number) {
        if constexpr (std::is_floating_point_v<T>) {
            return std::fabs(number.get<double>()) <= static_cast<double>(std::numeric_limits<T>::max());
        } else if (number.is_number_unsigned()) {
            return std::in_range<T>(number.get<std::uint64_t>());
        } else {
            return std::in_range<T>(number.get<std::int64_t>());
        }
    }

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
    static bool WaitIsOver(const Wait& wait);

    std::optional<Wait> wait_;
    std::function<Answer()> deferred_;
    std::string deferredName_;
    bool ended_ = false;
    bool quit_ = false;
};

}  // namespace engine
