/*
 * Registers a sink with the engine's log for the lifetime of the object and stores the lines it
 * receives, for a test to query by kind or by text.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/log/Log.h"

// Collects what is logged while it lives.
class LogCapture {
public:
    struct Line {
        engine::LogKind kind;
        std::string text;
    };

    LogCapture() {
        id_ = engine::Log::AddSink([this](engine::LogKind kind, std::string_view text) {
            // The view need not outlast the call, so the text is copied.
            lines_.push_back({kind, std::string(text)});
        });
    }
    ~LogCapture() { engine::Log::RemoveSink(id_); }
    // The sink holds `this`, so a copy would receive nothing and yet remove the original's sink.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Texts(engine::LogKind kind) const {
        std::vector<std::string> texts;
        for (const auto& line : lines_) {
            if (line.kind == kind) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }
    std::vector<std::string> Warnings() const { return Texts(engine::LogKind::Warning); }
    const std::vector<Line>& Lines() const { return lines_; }
    // Looks at lines of every kind, not just warnings.
    bool Contains(const std::string& part) const {
        for (const auto& line : lines_) {
            if (line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    int id_ = 0;
    std::vector<Line> lines_;
};
