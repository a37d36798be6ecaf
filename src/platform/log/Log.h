#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogKind { Message, Warning, Error };

// The debug log: stderr, an optional file, and any number of sinks (tests, the driver).
class Log {
public:
    using Sink = std::function<void(LogKind, std::string_view)>;

    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogKind kind, std::string_view text);

    // Opens (appends to) the log file; false with a warning on stderr when it cannot be opened.
    static bool SetFile(const std::filesystem::path& path);
    static void CloseFile();
    static void SetStderrEnabled(bool enabled);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static const char* KindName(LogKind kind);
};

}  // namespace engine
