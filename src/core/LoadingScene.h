#pragma once
#include <memory>

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

// The loading screen: follows the ad service's start-up, then the load of the game scene.
class LoadingScene : public engine::Behaviour<LoadingScene> {
public:
    static constexpr const char* GAME_SCENE = "SampleScene";

    std::shared_ptr<engine::AsyncOperation> loading;
    engine::Image* LoadingBar = nullptr;

    void GotoGame();

    // The bar's fill as last shown, for the automation driver (the loading scene is gone later).
    static float LastShownFill() { return lastShownFill; }

    void RemapReferences(const engine::ObjectMap& map) override { LoadingBar = map.Remap(LoadingBar); }

protected:
    void Update() override;

private:
    void ShowFill(float fill);

    static inline float lastShownFill = 0.0f;
};
