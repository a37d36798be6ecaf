/*
 * Brings up the platform services, runs the game frame by frame and takes the services down again.
 * Start calls SetUp, then the load hooks, then loads the first scene. Each Step then handles
 * driver commands and window events, updates adverts, engine and audio, and draws if there is a
 * window. Run repeats Step itself, or hands the application to the page's main loop on the web.
 * Set-up order matters: folders are settled before the log, preferences and advert service take
 * paths from them.
 */
#include "platform/app/Application.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include <SDL.h>

#include "platform/ads/LocalAdService.h"
#include "platform/ads/remoteconfig/RemoteConfigFile.h"
#include "platform/app/DriverCommands.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/app/StateRegistry.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/random/Random.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Paths.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/ui/UiSystem.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/WebPage.h"
#endif

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kBrowserPaced = true;
#else
constexpr bool kBrowserPaced = false;
#endif

}  // namespace

Application::Application(Options options) : options_(std::move(options)) { current_ = this; }

Application::~Application() {
    // Scenes go first, while the audio, UI and renderer they may use are still installed.
    Scenes().UnloadAll();
    AudioSystem::Shutdown();
    UiSystem::Uninstall();
    Renderer::Uninstall();  // its GL objects go before the context does
    // The draw queue is shared and outlives this object, so the setting a headless run turned off
    // is put back.
    DrawQueue::Instance().SetKeepsInstanceMatrices(true);
    // A later Application may have made itself current; its pointer must not be cleared.
    if (current_ == this) {
        current_ = nullptr;
    }
}

bool Application::SetUp(std::string& error) {
    if (!options_.dataDir.empty()) {
        Paths::SetDataDir(options_.dataDir);
    }
    if (!Paths::EnsureDataDir()) {
        error = "cannot create the data folder " + Paths::DataDir().string();
        return false;
    }
    // Needs the final data folder, as the default log file lies inside it.
    Log::SetFile(options_.logFile.empty() ? Paths::DataDir() / "snowsweep.log" : std::filesystem::path(options_.logFile));
    if (!options_.contentDir.empty()) {
        Paths::SetContentDir(options_.contentDir);
    }
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(Paths::ContentDir(), ec)) {
        error = "the content folder " + Paths::ContentDir().string() + " does not exist (use --content DIR)";
        return false;
    }
    if (options_.seed) {
        Random::Seed(*options_.seed);
    }
    Time::Reset();
    if (options_.headless) {
        // Headless time is simulated, so the clocks follow it from the real start.
        Clock::UseSimulated(std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch()).count());
    }
    SetUpServices();
    if (!options_.headless) {
        window_ = std::make_unique<Window>();
        if (!window_->Open("Snowsweep", options_.windowWidth, options_.windowHeight, options_.fullscreen, error)) {
            window_.reset();
            return false;
        }
        // Starts the frame timer, so the first delta is measured from here.
        lastCounter_ = SDL_GetPerformanceCounter();
        // Vsync is not always there (virtual displays); never spin faster than a phone would.
        Time::SetTargetFrameRate(kDefaultWindowFrameRate);
    } else {
        Device::SetWindowSize(options_.windowWidth, options_.windowHeight);
    }
    Renderer::Install(engine_, Renderer::CreateBackend(options_.headless));
    // Headless nothing is drawn: instanced draws are only counted, their matrices never copied.
    DrawQueue::Instance().SetKeepsInstanceMatrices(!options_.headless);
    // Comes after the renderer is installed because it takes the current one.
    UiSystem::Install(engine_, Renderer::Current());
    RegisterState();
    SetUpDriver();
    return true;
}

// Must run after the folder overrides: the paths are read here and copied into the settings.
void Application::SetUpServices() {
    SetPrefs(std::make_unique<SqlitePreferenceStore>(Paths::DataDir() / SqlitePreferenceStore::kFileName));
    LocalAdService::Settings settings;
    settings.dataDir = Paths::DataDir();
    settings.contentDir = Paths::ContentDir();
    settings.remoteConfigPath = options_.remoteConfig.empty()
                                    ? Paths::ContentDir() / RemoteConfigFile::kServedFileName
                                    : std::filesystem::path(options_.remoteConfig);
    settings.headless = options_.headless;
    SetAds(std::make_unique<LocalAdService>(settings));
    const bool heard = AudioSystem::Init(options_.headless ? AudioBackendKind::Null : AudioBackendKind::Device);
    if (!options_.headless && !heard) {
        // No sound device: nothing is heard in this process, so sounds are checked but not decoded (kept
        // for the process, as the loaded ones are kept).
        AudioClipLibrary::SetLoadsSamples(false);
    }
}

// The functions capture nothing and look the services up when asked, so they report on whichever
// service is set at that moment.
void Application::RegisterState() {
    StateRegistry::Add("prefs", [] { return Prefs().ToJson(); });
    StateRegistry::Add("saving", [] {
        return nlohmann::json{{"saving", Prefs().Saving()}, {"reason", Prefs().NotSavingReason()}};
    });
    StateRegistry::Add("ads", [] { return Ads().StateJson(); });
    StateRegistry::Add("analytics", [] { return nlohmann::json(Ads().Analytics().Events()); });
    StateRegistry::Add("analyticsCount", [] { return nlohmann::json(Ads().Analytics().Count()); });
    StateRegistry::Add("device", [] { return Device::StateJson(); });
}

// A script wins over interactive driving. If the script cannot be loaded, the error is logged and
// the run goes on without a driver.
void Application::SetUpDriver() {
    std::unique_ptr<CommandSource> source;
    if (!options_.script.empty()) {
        std::string error;
        source = CommandSource::FromFile(options_.script, error);
        if (!source) {
            Log::Error(error);
            return;
        }
    } else if (options_.drive) {
#ifdef __EMSCRIPTEN__
        source = WebPage::DriverInput();
#else
        source = CommandSource::FromStdin();
#endif
    } else {
        return;
    }
    driver_ = std::make_unique<AutomationDriver>(std::move(source), [](const std::string& line) {
#ifdef __EMSCRIPTEN__
        WebPage::SendAnswer(line);
#else
        std::fputs((line + "\n").c_str(), stdout);
        // Flushed per answer because stdout to a pipe is usually buffered, and a program waiting
        // for the line would stall.
        std::fflush(stdout);
#endif
    });
    RegisterDriverCommands(*driver_);
}

void Application::RegisterDriverCommands(AutomationDriver& driver) {
    DriverCommands::Register(driver, *this);
    for (auto& setup : driverSetups_) {
        setup(driver);
    }
}

// With both limits set, whichever is reached first ends the run.
bool Application::FrameLimitReached() const {
    if (options_.frames && Time::frameCount() >= *options_.frames) {
        return true;
    }
    // The small allowance absorbs rounding in the summed frame times: with a limit of 1 s, a total
    // of 0.9999996 s counts as reached.
    return options_.seconds && Time::unscaledTime() + 5e-7 >= *options_.seconds;
}

float Application::NextDeltaTime() {
    if (options_.headless) {
        // A fixed step makes simulated time independent of how fast the machine runs.
        return options_.dt;
    }
    const int fps = Time::targetFrameRate();
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    // On the web the browser's animation frames pace the game, and sleeping would only stall the page.
    if (fps > 0 && !kBrowserPaced) {
        // Sleep off what is left of this frame's share, on top of vsync.
        const double budget = 1.0 / fps;
        // At 60 frames per second the budget is about 16.7 ms, so a frame that has used 10 ms
        // sleeps for about 6.7 ms.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) / frequency;
        if (spent < budget) {
            std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
        }
    }
    // Read again after the sleep, so the delta covers it.
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - lastCounter_) / frequency;
    lastCounter_ = now;
    // After a 2 s stall the game advances by 0.1 s only. The rest is dropped, not caught up later,
    // because lastCounter_ has already moved to now.
    return static_cast<float>(std::min(dt, 0.1));
}

void Application::Draw() {
    window_->Clear({0.62f, 0.78f, 0.92f, 1.0f});
    engine_.Render();
}

bool Application::Start(std::string& error) {
    if (!SetUp(error)) {
        return false;
    }
    // Hooks run with the services up and before the scene check, so a scene they add can be the
    // first one.
    for (auto& hook : loadHooks_) {
        hook();
    }
    if (!Scenes().HasScene(firstScene_)) {
        error = "no first scene \"" + firstScene_ + "\" to start";
        return false;
    }
    Scenes().LoadScene(firstScene_);
    return true;
}

bool Application::Step() {
    if (quit_) {
        return false;
    }
    if (driver_) {
        driver_->Poll(options_.headless);
        // A driver whose input has ended stops the run only when no frame or time limit is set;
        // otherwise the game plays on to the limit. A quit request stops it either way.
        if (driver_->quitRequested() || (driver_->ended() && !options_.frames && !options_.seconds)) {
            return false;
        }
    }
    if (window_ && !window_->PollEvents()) {
        return false;
    }
    const float dt = NextDeltaTime();
    // Advert callbacks run here, ahead of the engine's frame, so the game logic of the same frame
    // can see their effect.
    Ads().Update(dt);
    engine_.Frame(dt);
    AudioSystem::Update(dt);
    if (window_) {
        Draw();
        // Must come between drawing and presenting: after a buffer swap the back buffer's contents
        // are undefined.
        CaptureIfRequested();
        window_->Present();
    } else if (driver_ && driver_->AnswersAfterFrame()) {
        engine_.Render();  // nothing is drawn headless: the null backend counts the frame the driver reports on
    }
    if (driver_) {
        driver_->AfterFrame();
    }
    // Checked after the frame, so a limit of 0 still lets one frame run.
    return !FrameLimitReached();
}

void Application::CaptureIfRequested() {
    if (!captureRequest_) {
        return;
    }
    // Copied out because the reset destroys the stored path. Resetting before the work means a
    // failed capture is not retried on each frame.
    const std::string path = *captureRequest_;
    captureRequest_.reset();
    const CapturedImage image = ScreenCapture::ReadFramebuffer(window_->width(), window_->height());
    captureError_.clear();
    if (!ScreenCapture::WritePng(image, path, captureError_)) {
        return;
    }
    captureResult_ = {{"path", path}, {"width", image.width}, {"height", image.height}};
}

void Application::ResizeWindow(int width, int height) {
    if (window_) {
        window_->Resize(width, height);
    } else {
        Device::SetWindowSize(width, height);
    }
}

// Clears nothing: asking again gives the same result, or throws the same error, until another
// capture runs.
nlohmann::json Application::TakeCaptureResult() {
    if (!captureError_.empty()) {
        throw DriverError(captureError_);
    }
    return captureResult_;
}

int Application::Run() {
    std::string error;
    if (!Start(error)) {
        Log::Error(error);
        return 1;
    }
#ifdef __EMSCRIPTEN__
    WebPage::RunMainLoop(*this);
#else
    while (Step()) {
    }
    Log::Message("quit after " + std::to_string(Time::frameCount()) + " frames");
#endif
    return 0;
}

}  // namespace engine
