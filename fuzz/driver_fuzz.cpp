// Automation driver commands, one JSON line each, run against a headless game that stays up between
// inputs. Every command must be answered with one JSON object carrying "ok", whatever the line holds;
// nothing a script sends may crash the game. Waits run real game frames, up to a budget per input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameScenes.h"
#include "core/LoadingScene.h"
#include "platform/app/Application.h"
#include "platform/app/AutomationDriver.h"
#include "platform/app/CommandSource.h"
#include "platform/resources/Paths.h"
#include "platform/scene/SceneManager.h"
#include "support/FuzzCheck.h"
#include "support/FuzzSetup.h"

namespace {

constexpr int kFrameBudget = 60;
constexpr int kStartFrameLimit = 600;

bool InGameScene() {
    const engine::Scene* scene = engine::Scenes().ActiveScene();
    return scene && scene->name() == LoadingScene::GAME_SCENE;
}

std::unique_ptr<engine::Application> StartGame() {
    engine::Options options;
    options.headless = true;
    options.dataDir = (FuzzSetup::ScratchDir() / "game").string();
    options.contentDir = engine::Paths::ContentDir().string();
    auto app = std::make_unique<engine::Application>(options);
    GameScenes::Register(*app);
    std::string error;
    FuzzCheck(app->Start(error), "the headless game starts: " + error);
    for (int frame = 0; frame < kStartFrameLimit && !InGameScene(); ++frame) {
        app->Step();
    }
    FuzzCheck(InGameScene(), "the game scene comes up");
    return app;
}

engine::Application& Game() {
    static const std::unique_ptr<engine::Application> app = StartGame();
    return *app;
}

void CheckAnswer(const std::string& line) {
    const auto answer = nlohmann::json::parse(line, nullptr, false);
    FuzzCheck(answer.is_object() && answer.contains("ok") && answer["ok"].is_boolean(),
              "an answer is one JSON object with \"ok\": " + line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSetup::Prepare();
    engine::Application& app = Game();
    engine::AutomationDriver driver(engine::CommandSource::FromText(std::string(FuzzSetup::Bytes(data, size))),
                                    CheckAnswer);
    app.RegisterDriverCommands(driver);
    for (int frame = 0; frame < kFrameBudget && !driver.ended() && !driver.quitRequested();) {
        driver.Poll(false);
        if (driver.waiting()) {
            app.Step();
            driver.AfterFrame();
            ++frame;
        }
    }
    return 0;
}
