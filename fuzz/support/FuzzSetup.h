#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What every fuzz target needs before its first input: a quiet log, the source tree's content,
// an in-memory preference store, the local ad service serving the built-in configuration, a device
// clock that stands still, and a scratch folder of its own (in memory when the machine has
// /dev/shm, so SQLite's syncs cost nothing).
class FuzzSetup {
public:
    static constexpr std::int64_t kClockStart = 1'700'000'000;

    // Safe to call for every input; only the first call does the work.
    static void Prepare();

    // A fresh local ad service, initialised and serving the remote configuration file (none: the defaults).
    static void InstallAdService(const std::filesystem::path& remoteConfig = {});

    static const std::filesystem::path& ScratchDir();
    // Writes `bytes` to a file of that name in the scratch folder and returns its path.
    static std::filesystem::path WriteScratchFile(const std::string& name, std::string_view bytes);
    // Removes everything in the scratch folder (files that a run moved aside, logs).
    static void ClearScratch();

    static std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }
};
