/*
 * Sends each tracker report through a real local ad service and compares the newest entry of the
 * service's analytics log with the expected JSON. The service is global, so SetUp installs a new
 * one for the test and TearDown takes it away again.
 */
#include "progression/VessaTracker.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/ads/LocalAdService.h"
#include "support/ScratchFolder.h"

namespace {

using nlohmann::json;

class VessaTrackerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::LocalAdService::Settings settings;
        settings.dataDir = folder.Path();
        settings.contentDir = SNOWSWEEP_SOURCE_CONTENT;
        settings.headless = true;
        engine::SetAds(std::make_unique<engine::LocalAdService>(settings));
    }
    // The service goes here, before the fixture's scratch folder, which it was given as its data
    // directory, is destroyed.
    void TearDown() override { engine::SetAds(nullptr); }

    // Needs at least one report beforehand, because back() must not be called on an empty list.
    // The time differs from run to run, so it is taken out of the copy before comparing.
    static json LastEvent() {
        auto event = engine::Ads().StateJson()["analytics"].back();
        event.erase("timestamp");
        return event;
    }

    ScratchFolder folder;
};

TEST_F(VessaTrackerTest, EachReportReachesTheAdServiceUnderItsName) {
    struct Case {
        const char* what;
        std::function<void()> report;
        json event;
    };
    // JSON equality also compares types: a stage is sent as the text "104" while a level stays the
    // number 5. Car names become lower case and keep their spaces, so "BIG Trueno" at 4 gives "big
    // trueno_4".
    const std::vector<Case> cases = {
        {"level started", [] { VessaTracker::LevelStarted(5); },
         {{"kind", "level_started"}, {"parameters", {{"level", 5}}}}},
        {"level completed", [] { VessaTracker::LevelCompleted(5, 3); },
         {{"kind", "level_completed"}, {"parameters", {{"level", 5}, {"score", 3}}}}},
        {"level failed", [] { VessaTracker::LevelFailed(2, 1); },
         {{"kind", "level_failed"}, {"parameters", {{"level", 2}, {"score", 1}}}}},
        {"stage started", [] { VessaTracker::StageStarted(104, 5); },
         {{"kind", "stage_started"}, {"parameters", {{"stage", "104"}, {"level", 5}}}}},
        {"stage completed", [] { VessaTracker::StageCompleted(104, 5); },
         {{"kind", "stage_completed"}, {"parameters", {{"stage", "104"}, {"level", 5}}}}},
        {"stage failed", [] { VessaTracker::StageFailed(-3, 2); },
         {{"kind", "stage_failed"}, {"parameters", {{"stage", "-3"}, {"level", 2}}}}},
        {"car upgrade", [] { VessaTracker::CarUpgrade("Bean", 2); },
         {{"kind", "event"}, {"name", "bean_2"}, {"parameters", json::object()}}},
        {"car upgrade, mixed case", [] { VessaTracker::CarUpgrade("BIG Trueno", 4); },
         {{"kind", "event"}, {"name", "big trueno_4"}, {"parameters", json::object()}}},
        {"rating", [] { VessaTracker::GameRateAndroid(4); },
         {{"kind", "event"}, {"name", "rate_app"}, {"parameters", {{"rating", 4}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.report();
        EXPECT_EQ(LastEvent(), c.event);
    }
}

}  // namespace
