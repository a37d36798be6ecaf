/*
 * Settles where user data and content live. Each folder sits in a function-local static that is
 * computed at first use, even if that use is a setter, and setters write to the same object that
 * the getters return by reference.
 */
#include "platform/resources/Paths.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

#include "platform/log/Log.h"

namespace engine {
namespace {

std::filesystem::path& DataDirSlot() {
    static std::filesystem::path dir = Paths::DefaultDataDir();
    return dir;
}

std::filesystem::path& ContentDirSlot() {
    static std::filesystem::path dir = Paths::FindContentDir();
    return dir;
}

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    // Linux exposes the running program as this link; if it cannot be read, the empty path tells
    // FindContentDir to skip it.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::filesystem::path Paths::DefaultDataDir() {
    // A variable that is set but empty counts as unset, else the folder would become relative.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "snowsweep";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "snowsweep";
    }
    return std::filesystem::current_path() / "snowsweep-data";
}

const std::filesystem::path& Paths::DataDir() { return DataDirSlot(); }

void Paths::SetDataDir(const std::filesystem::path& dir) { DataDirSlot() = dir; }

bool Paths::EnsureDataDir() {
    std::error_code ec;
    std::filesystem::create_directories(DataDir(), ec);
    // Tests the error code, not the return value, which is also false when the folder already
    // exists.
    if (ec) {
        Log::Error("cannot create data folder " + DataDir().string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::filesystem::path Paths::FindContentDir() {
    std::error_code ec;
    auto besideExe = ExecutableDir() / "content";
    // Without the empty test, a failed lookup would search for "content" in the working directory.
    if (!ExecutableDir().empty() && std::filesystem::is_directory(besideExe, ec)) {
        return besideExe;
    }
    return std::filesystem::path(SNOWSWEEP_SOURCE_CONTENT);
}

const std::filesystem::path& Paths::ContentDir() { return ContentDirSlot(); }

void Paths::SetContentDir(const std::filesystem::path& dir) { ContentDirSlot() = dir; }

}  // namespace engine
