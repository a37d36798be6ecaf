/*
 * Drives the local ad service through its public calls and checks what comes back in callbacks,
 * the configuration, the state JSON, the analytics file and the captured log. The usual path is
 * Initialize, then Update with enough time to finish start-up, then requests whose rewarded
 * answers come out of a later Update. Time is passed in by hand and the server clock is simulated,
 * so timestamps compare exactly. The engine clocks are static state, which the fixture resets,
 * while files live in a scratch folder. Several tests count warnings exactly, so one extra warning
 * fails them just as a missing one does.
 */
#include "platform/ads/LocalAdService.h"

#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

namespace {

using engine::AdKind;
using engine::AdRequest;
using engine::LocalAdService;
using engine::RewardedAnswer;
using nlohmann::json;
using testing::HasSubstr;

constexpr float kFrame = 1.0f / 60.0f;

class LocalAdServiceTest : public testing::Test {
protected:
    static constexpr std::int64_t kServerStart = 1'700'000'000;

    // The clock is reset first and then switched to simulated time. The data folder has to exist
    // before a service writes to it, because the service does not create it. The empty but valid
    // English table gives text lookups something to parse; tests that need texts overwrite it.
    void SetUp() override {
        engine::Time::Reset();
        engine::Clock::Reset();
        engine::Clock::UseSimulated(kServerStart);
        std::filesystem::create_directories(DataDir());
        folder.Write("content/localization/en.json", "{}");
    }
    void TearDown() override { engine::Clock::Reset(); }

    std::filesystem::path DataDir() const { return folder.Path() / "data"; }
    std::filesystem::path ContentDir() const { return folder.Path() / "content"; }

    LocalAdService::Settings Settings() const {
        LocalAdService::Settings settings;
        settings.dataDir = DataDir();
        settings.contentDir = ContentDir();
        settings.headless = true;
        return settings;
    }

    // The key is a recognisable marker that a test can search the log for. Setting the language
    // explicitly keeps results independent of the machine's own language.
    static engine::VessaConfig Config(engine::VessaLanguage language = engine::VessaLanguage::English) {
        engine::VessaConfig config;
        config.appKey = "k3y-not-for-logs";
        config.overrideSystemLanguage = language;
        return config;
    }

    // One Update as long as the whole initialisation finishes it and serves the configuration. If
    // the test has already called Initialize, the call here counts as the second one and logs a
    // warning.
    static void Initialise(LocalAdService& ads, engine::VessaLanguage language = engine::VessaLanguage::English) {
        ads.Initialize(Config(language));
        ads.Update(LocalAdService::kInitializationSeconds);
    }

    // Reads the file while the service is still alive, so events must reach the disk as they are
    // reported, not on destruction. A blank or half-written line makes json::parse throw, which
    // fails the test.
    std::vector<json> AnalyticsFileLines() const {
        std::ifstream in(DataDir() / LocalAdService::kAnalyticsFileName);
        std::vector<json> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(json::parse(line));
        }
        return lines;
    }

    ScratchFolder folder;
};

TEST_F(LocalAdServiceTest, ProgressRisesOverHalfASecondOfUnscaledTimeThenTheConfigurationIsServed) {
    folder.Write("remote.json", R"({"car_top_speed": 14})");
    auto settings = Settings();
    settings.remoteConfigPath = folder.Path() / "remote.json";
    LocalAdService ads(settings);
    LogCapture log;

    ads.Update(1.0f);  // nothing runs before Initialize
    EXPECT_EQ(ads.InitializationProgress(), 0.0f);

    // Counting starts here: 0.25 s of the half second gives progress 0.25 / 0.5 = 0.5, and the
    // full second passed in earlier is not credited.
    ads.Initialize(Config());
    ads.Update(0.25f);
    // Negative and NaN steps must add nothing. A NaN summed into the elapsed time would stay there
    // and make later comparisons with the duration false, so start-up would not end.
    ads.Update(-1.0f);
    ads.Update(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(ads.InitializationProgress(), 0.5f, 1e-6);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_EQ(ads.Configuration().values, json::object());
    EXPECT_EQ(ads.Configuration().timestamp, 0);
    EXPECT_THAT(log.Texts(engine::LogKind::Message), testing::Not(testing::Contains(HasSubstr("initialised"))));

    for (int frame = 0; frame < 15; ++frame) {  // 15 frames make the second quarter second
        ads.Update(kFrame);
    }
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(ads.InitializationProgress(), 1.0f);
    EXPECT_EQ(ads.Configuration().values, json({{"car_top_speed", 14}}));
    EXPECT_EQ(ads.Configuration().timestamp, kServerStart);
    EXPECT_GT(ads.Configuration().version, 0u);
    EXPECT_THAT(log.Texts(engine::LogKind::Message), testing::Contains("ad service initialised"));
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(LocalAdServiceTest, KeyIsCheckedButNeverLoggedAndASecondInitializeIsIgnored) {
    LogCapture log;
    LocalAdService ads(Settings());
    ads.Initialize(Config());
    ads.Update(0.4f);
    // This call comes at 0.4 s with another language. If it restarted the timer, the 0.1 s below
    // would bring progress to just 0.2; if it replaced the configuration, the state would no
    // longer report "en".
    ads.Initialize(Config(engine::VessaLanguage::Chinese));
    EXPECT_FALSE(ads.IsInitialized()) << "the second call must not restart or finish initialisation";
    ads.Update(0.1f);
    EXPECT_TRUE(ads.IsInitialized());
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_THAT(log.Warnings()[0], HasSubstr("second"));
    EXPECT_EQ(ads.StateJson()["language"], "en");
    for (const auto& line : log.Lines()) {
        EXPECT_THAT(line.text, testing::Not(HasSubstr("k3y-not-for-logs")));
    }

    // A missing key warns and carries on. Initialise then calls Initialize again, which adds the
    // second warning but also supplies the time that completes the start-up.
    LogCapture keyless;
    LocalAdService other(Settings());
    engine::VessaConfig config;
    other.Initialize(config);
    Initialise(other);
    ASSERT_EQ(keyless.Warnings().size(), 2u) << "the empty key, then the second Initialize";
    EXPECT_THAT(keyless.Warnings()[0], HasSubstr("application key is empty"));
    EXPECT_TRUE(other.IsInitialized()) << "without a key the service still works locally";
}

TEST_F(LocalAdServiceTest, RemoteConfigurationFileCases) {
    struct Case {
        const char* name;
        std::optional<std::string> fileText;  // nothing: no file at the path
        bool givePath;
        json values;
        std::int64_t timestamp;
        const char* warning;  // part of the one expected warning, or nullptr for none
    };
    // A usable timestamp is taken out of the values and loses its fraction: 99.9 becomes 99. A bad
    // one is replaced by the server time without discarding the other values. 1e999 overflows a
    // double, which the parser treats as an error, so that file counts as malformed and none of
    // its values survive.
    const std::vector<Case> cases = {
        {"with timestamp", R"({"car_top_speed": 12.5, "timestamp": 1234})", true, {{"car_top_speed", 12.5}}, 1234, nullptr},
        {"fractional timestamp", R"({"timestamp": 99.9})", true, json::object(), 99, nullptr},
        {"without timestamp", R"({"a": 1})", true, {{"a", 1}}, kServerStart, nullptr},
        {"no path", std::nullopt, false, json::object(), kServerStart, nullptr},
        {"missing file", std::nullopt, true, json::object(), kServerStart, "does not exist"},
        {"malformed", R"({"a": )", true, json::object(), kServerStart, "not valid JSON"},
        {"not an object", "[1, 2]", true, json::object(), kServerStart, "not an object"},
        {"timestamp not a number", R"({"a": 1, "timestamp": "soon"})", true, {{"a", 1}}, kServerStart, "timestamp"},
        {"timestamp past the clocks", R"({"timestamp": 9223372036854775807})", true, json::object(), kServerStart,
         "past the clocks' range"},
        {"number past the double range", R"({"a": 1e999})", true, json::object(), kServerStart, "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder.Path() / (std::string(c.name) + ".json");
        if (c.fileText) {
            folder.Write(path.filename(), *c.fileText);
        }
        auto settings = Settings();
        // Setting the path apart from writing the file separates "no path", a normal quiet setup,
        // from "missing file", which warns.
        if (c.givePath) {
            settings.remoteConfigPath = path;
        }
        LogCapture log;
        LocalAdService ads(settings);
        Initialise(ads);
        EXPECT_EQ(ads.Configuration().values, c.values);
        EXPECT_EQ(ads.Configuration().timestamp, c.timestamp);
        if (c.warning) {
            ASSERT_EQ(log.Warnings().size(), 1u);
            EXPECT_THAT(log.Warnings()[0], HasSubstr(path.string()));
            EXPECT_THAT(log.Warnings()[0], HasSubstr(c.warning));
        } else {
            EXPECT_TRUE(log.Warnings().empty());
        }
    }
}

TEST_F(LocalAdServiceTest, SetValuesMergesAndShiftMovesTheTimestampEachBumpingTheVersion) {
    folder.Write("remote.json", R"({"a": 1, "b": 2, "timestamp": 500})");
    auto settings = Settings();
    settings.remoteConfigPath = folder.Path() / "remote.json";
    LocalAdService ads(settings);
    ads.SetConfigurationValues({{"b", 3}});  // before serving: part of what is served
    // The file says b is 2, but the value set beforehand wins, so the file is laid down first and
    // the override goes on top.
    Initialise(ads);
    EXPECT_EQ(ads.Configuration().values, json({{"a", 1}, {"b", 3}}));

    auto version = ads.Configuration().version;
    // As in the remote file, "timestamp" is not kept among the values but replaces the
    // configuration's own timestamp. The call merges, so a and b stay.
    ads.SetConfigurationValues({{"c", "x"}, {"timestamp", 800}});
    EXPECT_EQ(ads.Configuration().values, json({{"a", 1}, {"b", 3}, {"c", "x"}}));
    EXPECT_EQ(ads.Configuration().timestamp, 800);
    EXPECT_GT(ads.Configuration().version, version);

    version = ads.Configuration().version;
    // The shift is relative: 800 + 86400 = 87200. The version must grow too, or a reader that
    // watches it would miss the change.
    ads.ShiftServerTime(86400);
    EXPECT_EQ(ads.Configuration().timestamp, 800 + 86400);
    EXPECT_GT(ads.Configuration().version, version);

    version = ads.Configuration().version;
    ads.SetConfigurationValues(json::array({1}));
    EXPECT_EQ(ads.Configuration().version, version) << "a non-object changes nothing";
}

TEST_F(LocalAdServiceTest, ServerShiftBeforeServingIsNotCountedTwice) {
    // The driver moves the server clock and the service together.
    LocalAdService ads(Settings());
    ads.Initialize(Config());
    // Nothing is served yet, so the timestamp is read from the clock when Update completes the
    // start-up and already includes the 3600 s. Adding the service's own shift as well would put
    // it 7200 s ahead.
    engine::Clock::ShiftServer(3600);
    ads.ShiftServerTime(3600);
    ads.Update(LocalAdService::kInitializationSeconds);
    EXPECT_EQ(ads.Configuration().timestamp, kServerStart + 3600);
}

TEST_F(LocalAdServiceTest, RewardedAnswerFollowsThePolicyAndArrivesOnTheNextUpdate) {
    struct Case {
        RewardedAnswer policy;
        bool available;
        bool watched;
        const char* recorded;
    };
    // An unavailable advert still gets its callback, with false, so a caller waiting for the
    // answer is not left hanging.
    for (const auto& c : {Case{RewardedAnswer::Watched, true, true, "watched"},
                          Case{RewardedAnswer::Skipped, true, false, "skipped"},
                          Case{RewardedAnswer::Unavailable, false, false, "unavailable"}}) {
        SCOPED_TRACE(c.recorded);
        LocalAdService ads(Settings());
        Initialise(ads);
        ads.SetRewardedAnswer(c.policy);
        EXPECT_EQ(ads.IsRewardedVideoAvailable("ad_rewarded_continue_game"), c.available);

        std::vector<bool> answers;
        ads.ShowRewardedVideo("ad_rewarded_continue_game", [&](bool watched) { answers.push_back(watched); });
        EXPECT_TRUE(answers.empty()) << "the answer must not arrive inside the show call";
        // The second Update shows that the answer is delivered once; a callback left queued would
        // add another element.
        ads.Update(kFrame);
        ads.Update(kFrame);
        EXPECT_EQ(answers, std::vector<bool>{c.watched});
        EXPECT_EQ(ads.StateJson()["adverts"],
                  json::array({{{"placement", "ad_rewarded_continue_game"}, {"kind", "rewarded"}, {"answer", c.recorded}}}));
    }
}

TEST_F(LocalAdServiceTest, PresenterTakesOverInWindowModeOnly) {
    auto settings = Settings();
    settings.headless = false;
    auto ads = std::make_unique<LocalAdService>(settings);
    Initialise(*ads);
    std::vector<AdRequest> requests;
    std::function<void(bool)> close;
    ads->SetPresenter([&](const AdRequest& request, std::function<void(bool)> onClosed) {
        requests.push_back(request);
        close = std::move(onClosed);
    });

    std::vector<bool> answers;
    ads->ShowRewardedVideo("ad_rewarded_upgrade_car", [&](bool watched) { answers.push_back(watched); });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].placement, "ad_rewarded_upgrade_car");
    ads->Update(kFrame);
    EXPECT_TRUE(answers.empty()) << "still on screen";
    close(false);  // closed early, whatever the policy says
    close(true);   // a second close of the same advert counts for nothing
    EXPECT_TRUE(answers.empty());
    // Closing only settles the result; the game's callback waits for Update and so runs at a known
    // point in the frame. The first result, false, holds.
    ads->Update(kFrame);
    EXPECT_EQ(answers, std::vector<bool>{false});

    ads->ShowInterstitial("ad_interstitial_game_over");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].kind, AdKind::Interstitial);
    EXPECT_EQ(ads->StateJson()["adverts"][1]["answer"], "pending");
    // An interstitial has no game callback to deliver, so its record turns from pending to closed
    // at once, without an Update.
    close(true);
    EXPECT_EQ(ads->StateJson()["adverts"][1]["answer"], "closed");

    ads->ShowInterstitial("ad_interstitial_level_completed");
    // The test still holds the last close callback, so that callback must cope with the service
    // being destroyed before it is called.
    ads.reset();
    close(true);  // the placeholder may close after the service is gone

    settings.headless = true;
    LocalAdService headless(settings);
    Initialise(headless);
    // In headless mode the presenter is ignored, so requests stays at the three from window mode.
    // The rewarded advert follows the default policy, which answers watched, so true joins the
    // earlier false.
    headless.SetPresenter([&](const AdRequest& request, std::function<void(bool)>) { requests.push_back(request); });
    headless.ShowRewardedVideo("ad_rewarded_extra_coins", [&](bool watched) { answers.push_back(watched); });
    headless.ShowInterstitial("ad_interstitial_stage_completed");
    headless.Update(kFrame);
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(headless.StateJson()["adverts"][1]["answer"], "shown");
}

TEST_F(LocalAdServiceTest, AnalyticsAreAppendedAsJsonLinesAndKeptForTheState) {
    // A line from an earlier run must stay first, so the file has to be opened for appending and
    // not truncated.
    folder.Write("data/analytics.jsonl", "{\"kind\":\"earlier run\"}\n");
    LocalAdService ads(Settings());
    ads.ReportLevelStarted(3);
    ads.ReportLevelCompleted(3, 2);
    ads.ReportLevelFailed(4, 1);
    ads.ReportStageStarted("12", 3);
    ads.ReportStageCompleted("12", 3);
    ads.ReportStageFailed("7", 4);
    ads.ReportEvent("bean_2", json::object());
    ads.ReportEvent("rate_app", {{"rating", 5}});

    const std::vector<json> expected = {
        {{"kind", "level_started"}, {"parameters", {{"level", 3}}}},
        {{"kind", "level_completed"}, {"parameters", {{"level", 3}, {"score", 2}}}},
        {{"kind", "level_failed"}, {"parameters", {{"level", 4}, {"score", 1}}}},
        {{"kind", "stage_started"}, {"parameters", {{"stage", "12"}, {"level", 3}}}},
        {{"kind", "stage_completed"}, {"parameters", {{"stage", "12"}, {"level", 3}}}},
        {{"kind", "stage_failed"}, {"parameters", {{"stage", "7"}, {"level", 4}}}},
        {{"kind", "event"}, {"name", "bean_2"}, {"parameters", json::object()}},
        {{"kind", "event"}, {"name", "rate_app"}, {"parameters", {{"rating", 5}}}},
    };
    const auto lines = AnalyticsFileLines();
    ASSERT_EQ(lines.size(), expected.size() + 1);
    EXPECT_EQ(lines[0]["kind"], "earlier run");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Index i + 1 skips the earlier run's line. The timestamp is checked and then erased, so
        // the rest can be compared whole, which also catches unexpected fields.
        auto line = lines[i + 1];
        EXPECT_EQ(line["timestamp"], kServerStart);
        line.erase("timestamp");
        EXPECT_EQ(line, expected[i]);
    }
    EXPECT_EQ(ads.StateJson()["analytics"], json(std::vector<json>(lines.begin() + 1, lines.end())));
}

TEST_F(LocalAdServiceTest, ALongSessionKeepsOnlyTheLatestEventsInMemoryButWritesAndCountsThemAll) {
    LocalAdService ads(Settings());
    // Fifty more than memory holds: levels 0 to 49 drop out and level 50 becomes the oldest one
    // kept, while the count and the file still cover the full run.
    const int sent = static_cast<int>(engine::AnalyticsLog::kKeptEvents) + 50;
    for (int level = 0; level < sent; ++level) {
        ads.ReportLevelStarted(level);
    }
    const json state = ads.StateJson();
    ASSERT_EQ(state["analytics"].size(), engine::AnalyticsLog::kKeptEvents);
    EXPECT_EQ(state["analytics"].front()["parameters"]["level"], 50);
    EXPECT_EQ(state["analytics"].back()["parameters"]["level"], sent - 1);
    EXPECT_EQ(state["analyticsCount"], sent);
    EXPECT_EQ(AnalyticsFileLines().size(), static_cast<std::size_t>(sent)) << "every event is in the file";
}

TEST_F(LocalAdServiceTest, AnalyticsFileThatCannotBeWrittenWarnsOnceAndKeepsEvents) {
    auto settings = Settings();
    // This folder is not created, so the file cannot be opened. Two events give one warning, so
    // the service has to remember the failure; otherwise a long session would flood the log.
    settings.dataDir = folder.Path() / "no such folder";
    LogCapture log;
    LocalAdService ads(settings);
    ads.ReportLevelStarted(1);
    ads.ReportLevelFailed(1, 1);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_THAT(log.Warnings()[0], HasSubstr("analytics.jsonl"));
    EXPECT_EQ(ads.StateJson()["analytics"].size(), 2u);
}

TEST_F(LocalAdServiceTest, LocalizedTextsFallBackToEnglishThenToTheKey) {
    // "bad" holds a number instead of text, so it is dropped with a warning and its lookup returns
    // the key. An unknown key also returns itself, but without a warning.
    folder.Write("content/localization/en.json", R"({"关卡": "LEVEL", "max": "MAX", "bad": 3})");
    folder.Write("content/localization/zh.json", R"({"关卡": "关卡"})");
    LogCapture log;
    LocalAdService english(Settings());
    Initialise(english);
    EXPECT_EQ(english.GetLocalizedText("关卡"), "LEVEL");
    EXPECT_EQ(english.GetLocalizedText("no_such_key"), "no_such_key");
    EXPECT_EQ(english.GetLocalizedText("bad"), "bad");
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_THAT(log.Warnings()[0], HasSubstr("\"bad\""));

    LocalAdService chinese(Settings());
    Initialise(chinese, engine::VessaLanguage::Chinese);
    EXPECT_EQ(chinese.GetLocalizedText("关卡"), "关卡");
    EXPECT_EQ(chinese.GetLocalizedText("max"), "MAX");

    LogCapture missing;
    // The new service loads the tables again, so the bad English entry is reported again. English
    // comes before the chosen language, which fixes the order of the two warnings.
    LocalAdService german(Settings());
    Initialise(german, engine::VessaLanguage::German);
    EXPECT_EQ(german.GetLocalizedText("max"), "MAX");
    ASSERT_EQ(missing.Warnings().size(), 2u) << "the bad en entry and the missing de table";
    EXPECT_THAT(missing.Warnings()[1], HasSubstr("de.json"));

    folder.Write("content/localization/en.json", R"({"关卡": )");
    LogCapture malformed;
    // This service is not initialised, so lookups must work before Initialize. A malformed table
    // acts as an empty one and the key comes back.
    LocalAdService broken(Settings());
    EXPECT_EQ(broken.GetLocalizedText("关卡"), "关卡");
    ASSERT_EQ(malformed.Warnings().size(), 1u);
    EXPECT_THAT(malformed.Warnings()[0], HasSubstr("not valid JSON"));
}

TEST_F(LocalAdServiceTest, ShippedTablesCoverTheGamesKeysInEveryLanguage) {
    auto settings = Settings();
    settings.contentDir = SNOWSWEEP_SOURCE_CONTENT;
    LogCapture log;
    LocalAdService english(settings);
    LocalAdService chinese(settings);
    Initialise(english);
    Initialise(chinese, engine::VessaLanguage::Chinese);
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_EQ(english.GetLocalizedText("关卡"), "LEVEL");
    // A fallback returns the key, so a text unlike its key proves that an entry exists. This is
    // asked of English alone, since a Chinese text may rightly equal its Chinese key.
    for (const char* key : {"关卡", "挑战", "阶段", "奖励", "完成", "max", "challenge_ready"}) {
        EXPECT_NE(english.GetLocalizedText(key), key) << key;
    }
    // These texts need their {0} slot in both languages, or the value meant for it would not
    // appear. Differing texts show that Chinese has its own entry and did not fall back to
    // English.
    for (const char* format : {"challenge_n_completed", "reach_special_level", "挑战信息", "多玩几天"}) {
        EXPECT_THAT(english.GetLocalizedText(format), HasSubstr("{0}")) << format;
        EXPECT_THAT(chinese.GetLocalizedText(format), HasSubstr("{0}")) << format;
        EXPECT_NE(chinese.GetLocalizedText(format), english.GetLocalizedText(format)) << format;
    }
}

TEST_F(LocalAdServiceTest, RateAndConsentCallsAreRecorded) {
    auto settings = Settings();
    LocalAdService local(settings);
    EXPECT_FALSE(local.IsConsentApplicable());
    settings.consentApplicable = true;
    LocalAdService ads(settings);
    EXPECT_TRUE(ads.IsConsentApplicable());
    // Requests are counted, not kept as a flag, so the second revocation raises its number to 2.
    ads.ShowRateApp();
    ads.RevokeConsent();
    ads.RevokeConsent();
    const auto state = ads.StateJson();
    EXPECT_EQ(state["rateAppRequests"], 1);
    EXPECT_EQ(state["consentRevocations"], 2);
    EXPECT_EQ(state["consentApplicable"], true);
}

}  // namespace
