#pragma once
#include <deque>
#include <functional>

#include "platform/ads/adverts/AdPresenter.h"
#include "ui/UIPanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The on-screen advert of the local ad service: a full-screen card over everything with a countdown and
// a close button. A rewarded video counts as watched only when its countdown has run out; closed before,
// it was skipped. The game stands still and silent while an advert shows. Only the window shows it:
// headless runs answer adverts by the driver's policy.
class AdvertPlaceholder : public engine::Behaviour<AdvertPlaceholder, UIPanel> {
public:
    static constexpr float DURATION = 5.0f;

    engine::Text* Countdown = nullptr;
    engine::Image* TimeLeft = nullptr;

    // Shows the advert now, or after the ones already waiting.
    void Present(const engine::AdRequest& request, std::function<void(bool watched)> onClosed);
    // The close button.
    void OnClose();
    bool IsShowing() const { return showing_; }
    // Makes this the ad service's presenter, when the service is the local one.
    void Attach();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Advert {
        engine::AdRequest request;
        std::function<void(bool watched)> onClosed;
    };

    void Begin();
    void Finish(bool ranOut);
    void ShowTimeLeft();
    void FreezeGame();
    void ThawGame();

    std::deque<Advert> adverts_;
    bool showing_ = false;
    float left_ = 0.0f;
    float timeScaleBefore_ = 1.0f;
};
