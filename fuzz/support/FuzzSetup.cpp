/*
 * Builds the process-wide state that the fuzz targets run on. The first Prepare call sets the
 * paths before it installs the ad service, which reads the content folder back from them. The
 * scratch folder comes into being on first use, through a function-local static, and its path then
 * stays fixed until the process exits.
 */
#include "support/FuzzSetup.h"

#include <fstream>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "platform/ads/LocalAdService.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/resources/Paths.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

namespace {

std::filesystem::path MakeScratchDir() {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers running side by side out of each other's files; ids get reused,
    // so leftovers under the same name are removed first.
    auto dir = base / ("snowsweep-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir;
}

// Removes the scratch folder when the fuzzer ends normally; a crash leaves it for a look.
struct ScratchOwner {
    std::filesystem::path dir = MakeScratchDir();
    ~ScratchOwner() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

ScratchOwner& Scratch() {
    // Destroyed on normal exit, but not after abort, which skips static destructors.
    static ScratchOwner owner;
    return owner;
}

}  // namespace

void FuzzSetup::Prepare() {
    static const bool prepared = [] {
        engine::Log::SetStderrEnabled(false);
        engine::Paths::SetContentDir(SNOWSWEEP_SOURCE_CONTENT);
        engine::Paths::SetDataDir(ScratchDir() / "data");
        engine::SetPrefs(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Time::Reset();
        engine::Clock::UseSimulated(kClockStart);
        InstallAdService();
        return true;
    }();
    (void)prepared;
}

void FuzzSetup::InstallAdService(const std::filesystem::path& remoteConfig) {
    engine::LocalAdService::Settings settings;
    settings.dataDir = ScratchDir();
    settings.contentDir = engine::Paths::ContentDir();
    settings.remoteConfigPath = remoteConfig;
    settings.headless = true;
    auto service = std::make_unique<engine::LocalAdService>(settings);
    service->Initialize({});
    // Passes the whole initialisation time in one step, so no input has to wait for the service.
    service->Update(engine::LocalAdService::kInitializationSeconds);
    engine::SetAds(std::move(service));
}

const std::filesystem::path& FuzzSetup::ScratchDir() { return Scratch().dir; }

std::filesystem::path FuzzSetup::WriteScratchFile(const std::string& name, std::string_view bytes) {
    const auto path = ScratchDir() / name;
    // The temporary stream closes at the end of this statement, so the bytes are flushed before a
    // caller opens the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

void FuzzSetup::ClearScratch() {
    std::error_code ec;
    // Deletes the entries but keeps the folder, since Scratch creates it only once.
    for (const auto& entry : std::filesystem::directory_iterator(ScratchDir(), ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
}
