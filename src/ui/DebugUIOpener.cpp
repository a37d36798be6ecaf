/*
 * Counts taps in a window that starts at the first one, and toggles the same menu by key.
 */
#include "ui/DebugUIOpener.h"

#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "ui/DebugUI.h"

void DebugUIOpener::OnTap() {
    const double now = engine::Time::unscaledTime();
    // Taps at 0.0, 0.6 and 1.1 s do not open it: the third starts a new count.
    if (taps_ == 0 || now - firstTap_ > TAP_WINDOW) {
        taps_ = 0;
        firstTap_ = now;
    }
    if (++taps_ < TAPS_TO_OPEN) {
        return;
    }
    taps_ = 0;
    if (menu) {
        menu->Open();
    }
}

void DebugUIOpener::RemapReferences(const engine::ObjectMap& map) { menu = map.Remap(menu); }

void DebugUIOpener::Update() {
    if (menu && engine::Input::GetKeyDown(key)) {
        menu->Toggle();
    }
}
