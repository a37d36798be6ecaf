/*
 * Sends each log text to stderr, an optional file and registered sinks, all held in one
 * process-wide state behind a mutex. The per-kind methods funnel into Write, which formats and
 * outputs under the lock, then calls a copy of the sinks after releasing it. The remaining setters
 * change that state under the same lock.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool toStderr = true;
    int nextSinkId = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::KindName(LogKind kind) {
    switch (kind) {
        case LogKind::Message: return "message";
        case LogKind::Warning: return "warning";
        case LogKind::Error: return "error";
    }
    return "message";
}

void Log::Message(std::string_view text) { Write(LogKind::Message, text); }
void Log::Warning(std::string_view text) { Write(LogKind::Warning, text); }
void Log::Error(std::string_view text) { Write(LogKind::Error, text); }

void Log::Write(LogKind kind, std::string_view text) {
    auto& s = State();
    // Because this is a copy, a sink removed by another thread during a Write may still get that
    // one text.
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        std::string line = std::string("[") + KindName(kind) + "] " + std::string(text) + "\n";
        if (s.toStderr) {
            std::fputs(line.c_str(), stderr);
        }
        if (s.file.is_open()) {
            s.file << line;
            // Flushing per line keeps the log readable up to the last entry if the process dies.
            s.file.flush();
        }
        sinks = s.sinks;
    }
    // Sinks run outside the lock so they may log themselves.
    for (auto& [id, sink] : sinks) {
        // Sinks get the bare text, without the "[warning] " prefix or the newline.
        sink(kind, text);
    }
}

bool Log::SetFile(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) {
        s.file.close();
    }
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        // Printed directly because Log::Warning would lock the mutex already held here and
        // deadlock.
        std::fprintf(stderr, "[warning] cannot open log file %s; logging to stderr only\n", path.string().c_str());
        return false;
    }
    return true;
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
}

void Log::SetStderrEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, so a stale id cannot remove a later sink.
    int id = s.nextSinkId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

}  // namespace engine
