/*
 * Follows a growing text file from the size it had at construction and sorts its new lines.
 * ReadNew takes up the added bytes, cuts them into whole lines and hands them to Take, which
 * counts warnings and keeps errors. Unexpected filters the kept errors, so it knows only what an
 * earlier ReadNew took in.
 */
#include "support/LogAudit.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <system_error>

namespace testing_support {
namespace {

constexpr std::string_view kError = "[error] ";
constexpr std::string_view kWarning = "[warning] ";
// What the sanitizers and the C++ runtime print when they stop a program.
constexpr std::string_view kCrashMarks[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                                            "terminate called", "Segmentation fault", "Aborted"};

bool StartsWith(const std::string& line, std::string_view prefix) { return line.rfind(prefix, 0) == 0; }

}  // namespace

LogAudit::LogAudit(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file_, ec);
    // A file that does not exist yet is read from its beginning once it appears.
    offset_ = ec ? 0 : size;
}

void LogAudit::ReadNew() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        return;
    }
    in.seekg(static_cast<std::streamoff>(offset_));
    std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    offset_ += chunk.size();
    partial_ += chunk;
    std::size_t start = 0;
    for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1) {
        Take(partial_.substr(start, end - start));
    }
    // What follows the last newline waits for the next read: "[err" and later "or] x" with a
    // newline become one error line.
    partial_.erase(0, start);
}

void LogAudit::Take(const std::string& line) {
    if (StartsWith(line, kWarning)) {
        ++warnings_[line.substr(kWarning.size())];
        return;
    }
    // The marks are looked for anywhere, as sanitizers print a process id or source position
    // before them.
    const bool crash = std::any_of(std::begin(kCrashMarks), std::end(kCrashMarks),
                                   [&](std::string_view mark) { return line.find(mark) != std::string::npos; });
    if (StartsWith(line, kError) || crash) {
        errors_.push_back(line);
    }
}

// errors_ is not cleared, so a second call returns the same lines again.
std::vector<std::string> LogAudit::Unexpected(const std::vector<std::string>& expected) const {
    std::vector<std::string> found;
    for (const std::string& line : errors_) {
        const bool known = std::any_of(expected.begin(), expected.end(),
                                       [&](const std::string& text) { return line.find(text) != std::string::npos; });
        if (!known) {
            found.push_back(line);
        }
    }
    return found;
}

}  // namespace testing_support
