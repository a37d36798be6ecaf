/*
 * Turns pointer events into looks and clicks. With OnClickEnd a press sets `activated`, and a
 * release clears it and fires the click, while leaving the button or releasing during a drag
 * clears it without a click; with OnClickBegin the press itself fires. RunAnimation ends the
 * animation in play, has the builder for the chosen kind make the next one and keeps its handle.
 * The kill callbacks write the end look, so an animation cut short does not leave the button half
 * way.
 */
#include "ui/UIButton.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace {

// The look an animation of this type ends on: the pressed one only for a press.
template <typename T>
const T& EndValue(UIButton::AnimationType type, const T& pressed, const T& rest) {
    return type == UIButton::Press ? pressed : rest;
}

}  // namespace

// Reads the group state on enabling, without waiting for a group to report a change.
void UIButton::OnEnable() { OnCanvasGroupChanged(); }

void UIButton::OnCanvasGroupChanged() { groupInteractable = engine::CanvasGroup::AllowsInteraction(gameObject()); }

// Screens switch `interactable` off while a button is not ready yet or inside its input delay.
std::string UIButton::PressRefusal() const {
    // Tests the same two flags as IsUsable, the button's own first, so that reason is given when
    // both refuse. An empty result means neither does.
    if (!interactable) {
        return "the button is not interactable now (disabled, not ready yet or inside its input delay)";
    }
    if (!groupInteractable) {
        return "a UI group on the button or above it is not interactable";
    }
    return {};
}

void UIButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (!IsUsable() || eventData.used()) {
        return;
    }
    if (Interaction == UIButtonInteraction::OnClickEnd) {
        RunAnimation(Press);
        activated = true;
    } else {
        RunAnimation(Click);
        OnClick.Invoke();
    }
}

void UIButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (!IsUsable()) {
        return;
    }
    // A release that ends a drag counts as leaving the button: the look goes back, but no click
    // fires.
    if (eventData.dragging) {
        OnPointerExit(eventData);
        return;
    }
    if (activated) {
        // The press is closed before the handlers run, so they find the button already released,
        // and nothing of the button is touched after they return.
        EndPress();
        OnClick.Invoke();
    }
}

void UIButton::OnPointerExit(engine::PointerEventData&) {
    if (IsUsable() && activated) {
        EndPress();
    }
}

void UIButton::OnPointerClick(engine::PointerEventData&) { engine::Log::Message("ON POINTER CLICK"); }

void UIButton::ClickTest() { engine::Log::Message("CLICK TEST"); }

void UIButton::EndPress() {
    activated = false;
    RunAnimation(Release);
}

void UIButton::RunAnimation(AnimationType type) {
    if (Animation == UIButtonAnimations::None) {
        return;
    }
    // The old animation has to end before the new one is built: its OnKill writes its own end
    // look, which would otherwise land on top of the new one.
    runningAnimation->Kill();
    *runningAnimation = {};
    // Also ends tweens on this transform that were started elsewhere, which would compete for its
    // scale.
    engine::Tweens().KillByTarget(&transform());
    engine::Image* image = gameObject().GetComponent<engine::Image>();
    engine::TweenHandle animation;
    switch (Animation) {
        case UIButtonAnimations::Color:
            if (image) {
                animation = ColorAnimation(*image, type);
            }
            break;
        case UIButtonAnimations::ChangeImage:
            if (image) {
                animation = ImageAnimation(*image, type);
            }
            break;
        case UIButtonAnimations::Scale:
            animation = ScaleAnimation(type);
            break;
        case UIButtonAnimations::None:
            break;
    }
    // There is nothing to track when the Image is missing or when a press or release has just
    // swapped the sprite.
    if (!animation.IsActive()) {
        return;
    }
    *runningAnimation = animation;
    animation.SetEase(Ease).SetRealTime().OnComplete([this] { *runningAnimation = {}; });
    // Zero-length looks land at once rather than a frame later.
    if (AnimTime <= 0.0f) {
        // Comes after OnComplete is set, so that completing here clears the stored handle as well.
        animation.Complete();
    }
}

engine::TweenHandle UIButton::ColorAnimation(engine::Image& image, AnimationType type) {
    auto get = [&image] { return image.color; };
    auto set = [&image](const glm::vec4& c) { image.color = c; };
    // With an AnimTime of 0.2 a click takes 0.1 to the pressed colour and 0.1 back, and a lone
    // press or release takes 0.1.
    const float half = AnimTime / 2.0f;
    engine::TweenHandle animation;
    if (type == Click) {
        // The two legs are linear because RunAnimation sets Ease on the sequence as a whole.
        animation = engine::Tweens()
                        .Sequence()
                        .Append(engine::Tweens().To(get, set, ChangeColorTo, half).SetEase(engine::Ease::Linear))
                        .Append(engine::Tweens().To(get, set, ChangeColorDefault, half).SetEase(engine::Ease::Linear));
    } else {
        animation = engine::Tweens().To(get, set, EndValue(type, ChangeColorTo, ChangeColorDefault), half);
    }
    const glm::vec4 end = EndValue(type, ChangeColorTo, ChangeColorDefault);
    // `end` is held by value, so later changes to the colour fields do not alter where this
    // animation lands; the image is held by reference and must outlive it.
    return animation.SetTarget(&image).OnKill([&image, end] { image.color = end; });
}

// Press and release swap the sprite at once; only the click waits between the two.
engine::TweenHandle UIButton::ImageAnimation(engine::Image& image, AnimationType type) {
    if (type != Click) {
        image.sprite = EndValue(type, SwitchImageTo, SwitchImageDefault);
        return {};
    }
    // Copies of the shared pointers, so the callbacks keep both sprites alive even if the fields
    // change meanwhile.
    auto pressed = SwitchImageTo, rest = SwitchImageDefault;
    return engine::Tweens()
        .Sequence()
        .AppendCallback([&image, pressed] { image.sprite = pressed; })
        .AppendInterval(AnimTime)
        .AppendCallback([&image, rest] { image.sprite = rest; })
        .SetTarget(&image)
        .OnKill([&image, rest] { image.sprite = rest; });
}

// Works as ColorAnimation does, but on the button's own transform, which is also the target that
// RunAnimation clears first.
engine::TweenHandle UIButton::ScaleAnimation(AnimationType type) {
    engine::Transform& t = transform();
    auto get = [&t] { return t.localScale(); };
    auto set = [&t](const glm::vec3& s) { t.SetLocalScale(s); };
    const float half = AnimTime / 2.0f;
    engine::TweenHandle animation;
    if (type == Click) {
        animation = engine::Tweens()
                        .Sequence()
                        .Append(engine::Tweens().To(get, set, ScaleBy, half).SetEase(engine::Ease::Linear))
                        .Append(engine::Tweens().To(get, set, ScaleDefault, half).SetEase(engine::Ease::Linear));
    } else {
        animation = engine::Tweens().To(get, set, EndValue(type, ScaleBy, ScaleDefault), half);
    }
    const glm::vec3 end = EndValue(type, ScaleBy, ScaleDefault);
    return animation.SetTarget(&t).OnKill([&t, end] { t.SetLocalScale(end); });
}
