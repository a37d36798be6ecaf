#pragma once
#include <functional>
#include <string>

#include "ui/UIFactory.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIElementFill;

// A label with a navy copy a little below it: the shadow is drawn first and the top copy over it.
struct ShadowedLabel {
    engine::Text* top = nullptr;
    engine::Text* shadow = nullptr;
};

// The revive-by-video button with a badge of the lives it gives.
struct ReviveButton {
    engine::GameObject* button = nullptr;
    engine::Text* livesText = nullptr;
};

// Pieces of the in-game screens that only show. They never take a touch, so touches beside the
// buttons still steer the car.
class HudPieces {
public:
    // A challenge life.
    static inline const glm::vec4 Life{0.929f, 0.267f, 0.353f, 1.0f};

    // "<name>S" and then "<name>T" under `parent`.
    static ShadowedLabel Shadowed(engine::GameObject& parent, const std::string& name, const std::string& text,
                                  int size, const UIPlace& place);
    // An element with a UI group that lets touches through.
    static engine::CanvasGroup& Group(engine::GameObject& parent, const std::string& name, const UIPlace& place);
    static engine::Image& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                  const UIPlace& place, const glm::vec4& color = UIStyle::White);
    // A row of red hearts for a challenge's lives, empty ones pale.
    static UIElementFill& LivesRow(engine::GameObject& parent, const std::string& name, const UIPlace& place,
                                   float heart);
    static ReviveButton Revive(engine::GameObject& parent, const std::string& name, const UIPlace& place,
                               std::function<void()> onClick);
    // A dark rounded track with a fill that grows from the left; returns the fill.
    static engine::Image& Bar(engine::GameObject& parent, const std::string& name, const UIPlace& place,
                              const glm::vec4& color);
    // A round radial countdown: a pale ring with a gold ring that empties clockwise from the top.
    static engine::Image& TimerRing(engine::GameObject& parent, const std::string& name, const UIPlace& place);
};
