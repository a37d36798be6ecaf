/*
 * Turns the command line into an Options value, or into an error message that names the argument
 * at fault. Parse looks an argument up first among the plain flags and then among the options that
 * take a value, whose setters check the text and store it. Numeric limits sit in Range constants,
 * which serve both the check and the wording of the error. Nothing is printed or acted on here:
 * --help merely sets a flag, and the caller decides what to do with Usage.
 */
#include "platform/app/Options.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "platform/time/Clock.h"

namespace engine {
namespace {

// Succeeds when strtod used up the whole text, so "60" passes while "60fps" and "" do not. Forms
// such as "1e3" and "inf" count as numbers here, which leaves limits to the callers.
bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

// Only finite numbers inside [min, max], and only whole ones where `whole`; a cast of anything else
// to the option's integer type would be undefined.
struct Range {
    double min;
    double max;
    bool whole;

    // Both bounds are inclusive. For --frames, "12.5" is finite and in range but differs from its
    // floor of 12, so it is refused, while "12" and "1e3" pass.
    bool Parse(const std::string& text, double& out) const {
        return ParseNumber(text, out) && std::isfinite(out) && out >= min && out <= max &&
               (!whole || out == std::floor(out));
    }
    std::string Describe() const {
        std::ostringstream text;
        // The default six digits would show the seed limit as 9.0072e+15; with 17 it reads
        // 9007199254740991.
        text.precision(17);
        text << (whole ? "a whole number" : "a number") << " from " << min << " to " << max;
        return text.str();
    }
};

constexpr Range kFramesRange{0, 1e12, true};
constexpr Range kSecondsRange{0, static_cast<double>(Clock::kMaxSeconds), false};
constexpr Range kSeedRange{0, 9007199254740991.0, true};  // 2^53 - 1: every one exact in a double

// Splits at the first 'x', so "540x960" gives 540 and 960, and text without an 'x' is refused. The
// outputs are written after both sides have passed, so a refused size leaves them unchanged.
bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    double dw = 0, dh = 0;
    if (!ParseNumber(text.substr(0, x), dw) || !ParseNumber(text.substr(x + 1), dh) || dw < 1 || dh < 1 ||
        dw > 16384 || dh > 16384) {
        return false;
    }
    // The cast drops a fraction: "540.5x960" is taken as 540 by 960.
    w = static_cast<int>(dw);
    h = static_cast<int>(dh);
    return true;
}

// What a numeric option takes, for its error; empty for the others.
std::string Expected(const std::string& option) {
    const std::map<std::string, Range> ranges{
        {"--frames", kFramesRange}, {"--seconds", kSecondsRange}, {"--seed", kSeedRange}};
    const auto found = ranges.find(option);
    // Begins with a colon because Parse appends it to its message, as in: bad value "-1" for
    // --frames: expected a whole number from 0 to 1000000000000.
    return found == ranges.end() ? std::string() : ": expected " + found->second.Describe();
}

}  // namespace

// Expects the options alone, without the program name, which would be refused as an unknown
// option. When an option is repeated, the last value wins.
std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // Read before the arguments, so --app-key overrides the environment, even with an empty value.
    if (const char* key = std::getenv("SNOWSWEEP_APP_KEY")) {
        o.appKey = key;
    }
    using Setter = std::function<bool(Options&, const std::string&)>;
    // A setter returns whether it accepts the value. The numeric ones assign inside a comma
    // expression that is reached once the checks pass; the text ones assign first and then refuse
    // an empty value, which does no harm since Parse drops the options on failure. --dt has its
    // own test because its lower bound, 0, is excluded.
    const std::map<std::string, Setter> withValue{
        {"--dt", [](Options& op, const std::string& v) { double d; return ParseNumber(v, d) && d > 0 && d <= 1 && (op.dt = static_cast<float>(d), true); }},
        {"--frames", [](Options& op, const std::string& v) { double d; return kFramesRange.Parse(v, d) && (op.frames = static_cast<std::int64_t>(d), true); }},
        {"--seconds", [](Options& op, const std::string& v) { double d; return kSecondsRange.Parse(v, d) && (op.seconds = d, true); }},
        {"--seed", [](Options& op, const std::string& v) { double d; return kSeedRange.Parse(v, d) && (op.seed = static_cast<std::uint64_t>(d), true); }},
        {"--window", [](Options& op, const std::string& v) { return ParseSize(v, op.windowWidth, op.windowHeight); }},
        {"--data-dir", [](Options& op, const std::string& v) { op.dataDir = v; return !v.empty(); }},
        {"--content", [](Options& op, const std::string& v) { op.contentDir = v; return !v.empty(); }},
        {"--remote-config", [](Options& op, const std::string& v) { op.remoteConfig = v; return !v.empty(); }},
        {"--log-file", [](Options& op, const std::string& v) { op.logFile = v; return !v.empty(); }},
        {"--script", [](Options& op, const std::string& v) { op.script = v; return !v.empty(); }},
        {"--app-key", [](Options& op, const std::string& v) { op.appKey = v; return true; }},
    };
    // Pointers to members let one loop set any flag, and two spellings can share a member, as
    // --help and -h do.
    const std::map<std::string, bool Options::*> flags{
        {"--headless", &Options::headless}, {"--fullscreen", &Options::fullscreen}, {"--drive", &Options::drive},
        {"--dev", &Options::dev},           {"--help", &Options::help},             {"-h", &Options::help},
        {"--autoplay", &Options::autoplay},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto f = flags.find(arg); f != flags.end()) {
            o.*(f->second) = true;
            continue;
        }
        auto setter = withValue.find(arg);
        if (setter == withValue.end()) {
            error = "unknown option \"" + arg + "\" (see --help)";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "option " + arg + " needs a value";
            return std::nullopt;
        }
        // The increment consumes the value, so args[i] in the error below is the value while arg
        // still names the option. The next argument is taken even if it starts with a dash, so
        // "--seed -1" gets a range error, not an unknown option.
        if (!setter->second(o, args[++i])) {
            error = "bad value \"" + args[i] + "\" for " + arg + Expected(arg);
            return std::nullopt;
        }
    }
    return o;
}

// The option names and defaults in this text are plain literals, not drawn from the tables in
// Parse, so a new option or a changed default has to be entered here as well.
std::string Options::Usage() {
    std::ostringstream out;
    out << "usage: snowsweep [options]\n"
           "  --headless            run without a window or sound (tests, automation)\n"
           "  --dt S                simulated frame time in headless mode (default 1/60)\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of play\n"
           "  --seed N              seed every random source\n"
           "  --window WxH          window size (default 540x960)\n"
           "  --fullscreen          fullscreen window\n"
           "  --data-dir DIR        where saves, logs and analytics live\n"
           "  --content DIR         the content folder\n"
           "  --remote-config FILE  remote configuration (JSON object, optional \"timestamp\"); without it the\n"
           "                        content's remote_config.json is served\n"
           "  --log-file FILE       also write the log to FILE\n"
           "  --app-key KEY         the ad service's application key (or $SNOWSWEEP_APP_KEY)\n"
           "  --drive               read automation commands (JSON lines) from stdin\n"
           "  --script FILE         read automation commands from FILE\n"
           "  --autoplay            let the bot play (the driver's autoplay command switches it)\n"
           "  --dev                 development keys and the debug menu in the window (debug builds, headless\n"
           "                        and driven runs always have them)\n"
           "  --help                this text\n";
    return out.str();
}

}  // namespace engine
