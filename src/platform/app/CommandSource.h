#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

// Lines of automation commands, from stdin (read on a thread so a window never blocks on it),
// from a script file read whole at start, or pushed by the web page.
class CommandSource {
public:
    static std::unique_ptr<CommandSource> FromStdin();
    // Null with `error` set when the file cannot be read.
    static std::unique_ptr<CommandSource> FromFile(const std::string& path, std::string& error);
    static std::unique_ptr<CommandSource> FromText(const std::string& text);
    // A source that stays open, fed line by line through Push (the web page's command function).
    static std::unique_ptr<CommandSource> Open();

    void Push(std::string line) { queue_->Push(std::move(line)); }

    CommandSource() = default;
    ~CommandSource();

    // The next line; with `block`, waits for one unless the input has ended.
    std::optional<std::string> Next(bool block);
    // No more lines will come and none are queued.
    bool Ended();

private:
    // Shared with the stdin reader thread, which may outlive the source.
    struct Queue {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<std::string> lines;
        bool closed = false;
        void Push(std::string line);
        void Close();
    };
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace engine
