#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The command line of the game.
struct Options {
    bool headless = false;
    float dt = 1.0f / 60.0f;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    std::string dataDir;
    std::string contentDir;
    std::string remoteConfig;
    std::string logFile;
    std::string appKey;  // --app-key, else $SNOWSWEEP_APP_KEY
    bool drive = false;
    bool autoplay = false;  // the bot plays from the start
    std::string script;
    bool dev = false;
    bool help = false;

    // The development keys and tester tools are asked for: --dev, or a headless or driven run.
    bool DevelopmentTools() const { return dev || headless || drive || !script.empty(); }

    // Parses argv; on a bad argument returns nothing and sets `error` to what and where.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace engine
