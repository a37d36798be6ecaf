#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class SettingsMenu;

// The settings card: a row with a switch for sound, music and vibration, consent withdrawal and a close button.
class SettingsMenuLayout {
public:
    static SettingsMenu& Build(engine::GameObject& canvas);
};
