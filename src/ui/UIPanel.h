#pragma once
#include <functional>

#include "platform/events/Event.h"
#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "ui/UIContext.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class UIDirector;

// The base of every screen and popup: shown and hidden at once or with a fade of its UI group.
// Input is enabled from the start of a show and disabled from the start of a hide.
class UIPanel : public engine::Behaviour<UIPanel> {
public:
    static constexpr float FADE_DURATION = 0.5f;

    using Handler = engine::Event<>::Handler;
    using Token = engine::Event<>::Token;

    UIDirector* owner = nullptr;

    // Takes the scene's controllers; the stage bars on the panel show the level of `context`.
    void Connect(const UIContext& context);
    const UIContext& context() const { return context_; }

    virtual void Show(bool with_animation);
    virtual void Hide(bool with_animation);
    virtual void OnShowFinished();
    virtual void OnHideFinished();

    // Active, which includes the time of a hide fade.
    bool IsVisible() const;

    Token AddOnShown(Handler handler) { return OnShown->Subscribe(std::move(handler)); }
    void RemoveOnShown(Token token) { OnShown->Unsubscribe(token); }
    Token AddOnHidden(Handler handler) { return OnHidden->Subscribe(std::move(handler)); }
    void RemoveOnHidden(Token token) { OnHidden->Unsubscribe(token); }

    // The panel's UI group (added when the element has none).
    engine::CanvasGroup& group();

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Awake() override;

private:
    void Fade(float to, std::function<void()> finished);

    // Listeners belong to the panel they subscribed to, not to its copies.
    engine::FreshOnCopy<engine::Event<>> OnShown;
    engine::FreshOnCopy<engine::Event<>> OnHidden;
    engine::CanvasGroup* group_ = nullptr;
    UIContext context_;
};
