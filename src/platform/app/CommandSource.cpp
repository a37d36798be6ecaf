/*
 * Feeds command lines from stdin, a file, a string or direct pushes into one mutex-guarded queue.
 * Producers call Push and then Close at the end of input, while the consumer takes lines in order
 * with Next. When Next returns nothing, Ended tells a finished input from one that is merely
 * quiet.
 */
#include "platform/app/CommandSource.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/resources/FileBytes.h"

namespace engine {

#ifndef __EMSCRIPTEN__  // the web build has no threads; its page pushes the lines
std::unique_ptr<CommandSource> CommandSource::FromStdin() {
    auto source = std::make_unique<CommandSource>();
    std::thread reader([queue = source->queue_] {
        std::string line;
        while (std::getline(std::cin, line)) {
            queue->Push(line);
        }
        queue->Close();
    });
    // The game may quit while stdin stays open; the reader must not keep the process alive.
    reader.detach();
    return source;
}
#endif

std::unique_ptr<CommandSource> CommandSource::FromFile(const std::string& path, std::string& error) {
    const std::optional<std::string> text = FileBytes::Read(path);
    if (!text) {
        error = "cannot read automation script " + path;
        return nullptr;
    }
    return FromText(*text);
}

std::unique_ptr<CommandSource> CommandSource::FromText(const std::string& text) {
    auto source = std::make_unique<CommandSource>();
    std::istringstream in(text);
    std::string line;
    // A last line without a newline still counts, and a '\r' before the newline stays in the line.
    while (std::getline(in, line)) {
        source->queue_->Push(line);
    }
    source->queue_->Close();
    return source;
}

std::unique_ptr<CommandSource> CommandSource::Open() { return std::make_unique<CommandSource>(); }

CommandSource::~CommandSource() = default;

void CommandSource::Queue::Push(std::string line) {
    std::lock_guard lock(mutex);
    lines.push_back(std::move(line));
    ready.notify_one();
}

// Lines queued earlier can still be taken; closing just promises that no more follow.
void CommandSource::Queue::Close() {
    std::lock_guard lock(mutex);
    closed = true;
    ready.notify_all();
}

std::optional<std::string> CommandSource::Next(bool block) {
    Queue& q = *queue_;
    std::unique_lock lock(q.mutex);
    if (block) {
        // The condition covers lines pushed before the wait began and spurious wakeups. Testing
        // closed as well lets a blocked caller return at the end of input.
        q.ready.wait(lock, [&q] { return !q.lines.empty() || q.closed; });
    }
    if (q.lines.empty()) {
        return std::nullopt;
    }
    std::string line = std::move(q.lines.front());
    q.lines.pop_front();
    return line;
}

bool CommandSource::Ended() {
    std::lock_guard lock(queue_->mutex);
    return queue_->closed && queue_->lines.empty();
}

}  // namespace engine
