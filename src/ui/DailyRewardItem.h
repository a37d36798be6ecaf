#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

class CarPreview;

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// One day of the daily reward's cycle: its day number and coins (or the prize car), dimmed and ticked
// once claimed, brought to life when it is today's.
class DailyRewardItem : public engine::Behaviour<DailyRewardItem> {
public:
    static constexpr float COMPLETED_ALPHA = 0.4f;
    static constexpr float CAR_HEIGHT = 1.5f;
    static constexpr float DIP_TIME = 0.35f;
    static constexpr float RISE_TIME = 0.15f;
    static constexpr float SETTLE_TIME = 0.15f;
    static constexpr float COLOR_TIME = 0.25f;
    static constexpr float SQUEEZE_TIME = 0.6f;
    static constexpr float BURST_TIME = 0.2f;
    static constexpr float MULTIPLY_TIME = 1.2f;
    static inline const glm::vec4 ActivePodium{75.0f / 255.0f, 140.0f / 255.0f, 226.0f / 255.0f, 1.0f};

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::GameObject* checkmark = nullptr;
    engine::RectTransform* coinRewardContainer = nullptr;
    engine::Text* coinLabel = nullptr;
    engine::Image* dayArea = nullptr;
    engine::Image* rewardArea = nullptr;
    std::shared_ptr<engine::Sprite> dayAreaSpriteBig;
    std::shared_ptr<engine::Sprite> rewardAreaSpriteBig;
    glm::vec4 activeDayAreaColor{1.0f};
    glm::vec4 activeRewardAreaColor{1.0f};
    glm::vec4 activeLabelColor{1.0f};
    bool isCarItem = false;
    // The popup's preview while this entry shows the prize car.
    CarPreview* carPreview = nullptr;

    void SetCompleted();
    void SetCoinAmount(int amount);
    void SetDayNumber(int day);
    void SetupCarItem();
    engine::TweenHandle AnimateToCurrent();
    // Returns how long the multiplication takes, in seconds.
    float AnimateCoinMultiplier(int multiplier);

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void OnDestroy() override;

private:
    engine::TweenHandle Recolor(engine::Image* image, const glm::vec4& color);

    int coinAmount_ = 0;
};
