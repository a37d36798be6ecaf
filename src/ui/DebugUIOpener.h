#pragma once
#include "platform/input/KeyCode.h"
#include "platform/scene/Component.h"

class DebugUI;

// Opens and closes the debug menu: a key, or a few quick taps on a small button at the top edge that a
// player does not hit by chance.
class DebugUIOpener : public engine::Behaviour<DebugUIOpener> {
public:
    static constexpr int TAPS_TO_OPEN = 3;
    static constexpr float TAP_WINDOW = 1.0f;  // seconds of real time for all the taps

    DebugUI* menu = nullptr;
    engine::KeyCode key = engine::KeyCode::Q;

    // One tap on the button; the last of TAPS_TO_OPEN taps within TAP_WINDOW opens the menu.
    void OnTap();

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Update() override;

private:
    int taps_ = 0;
    double firstTap_ = 0.0;
};
