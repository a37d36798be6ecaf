#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/events/Event.h"
#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/ICanvasGroupChangedHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IPressRefusal.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

enum class UIButtonAnimations { None = 0, Color = 1, ChangeImage = 2, Scale = 3 };
enum class UIButtonInteraction { OnClickBegin = 0, OnClickEnd = 1 };

// The game's button: a press and release look and a click that fires on the press or on the release.
// Its animations run in real time, so buttons answer while the game is paused.
class UIButton : public engine::Behaviour<UIButton>,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerClickHandler,
                 public engine::ICanvasGroupChangedHandler,
                 public engine::IPressRefusal {
public:
    // Which look an animation runs towards.
    enum AnimationType { Press = 0, Release = 1, Click = 2 };

    bool interactable = true;
    bool groupInteractable = true;
    UIButtonAnimations Animation = UIButtonAnimations::None;
    UIButtonInteraction Interaction = UIButtonInteraction::OnClickEnd;
    engine::Event<> OnClick;
    glm::vec4 ChangeColorDefault{1.0f};
    glm::vec4 ChangeColorTo{1.0f};
    glm::vec3 ScaleDefault{1.0f};
    glm::vec3 ScaleBy{1.0f};
    std::shared_ptr<engine::Sprite> SwitchImageDefault;
    std::shared_ptr<engine::Sprite> SwitchImageTo;
    float AnimTime = 0.0f;
    engine::Ease Ease = engine::Ease::OutSine;
    // A copy of the button starts without the original's animation.
    engine::FreshOnCopy<engine::TweenHandle> runningAnimation;
    bool activated = false;

    // Both its own flag and the UI groups above it allow input.
    bool IsUsable() const { return interactable && groupInteractable; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnCanvasGroupChanged() override;
    std::string PressRefusal() const override;

    // Writes "CLICK TEST" to the log, for wiring checks in the scene.
    void ClickTest();

protected:
    void OnEnable() override;

private:
    void RunAnimation(AnimationType type);
    engine::TweenHandle ColorAnimation(engine::Image& image, AnimationType type);
    engine::TweenHandle ImageAnimation(engine::Image& image, AnimationType type);
    engine::TweenHandle ScaleAnimation(AnimationType type);
    void EndPress();
};
