/*
 * Keeps a coin label in step with the game controller and punches the icon's scale when coins
 * land. Start subscribes to two events; both handlers re-read the shown balance from the
 * controller instead of adding up amounts, and OnDestroy drops the subscriptions.
 */
#include "ui/CoinsHud.h"

#include <string>

#include "levels/GameController.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr int PULSE_VIBRATO = 4;
constexpr float PULSE_ELASTICITY = 0.2f;

}  // namespace

void CoinsHud::Start() {
    if (GameController* game = context_.gameController) {
        coinsToken_ = game->OnCoinsChanged.Subscribe([this](int amount) { OnCoinsChanged(amount); });
        shownToken_ = game->OnCoinsShown.Subscribe([this](int amount) { OnCoinsShown(amount); });
    }
    ShowBalance();
    // The index is zero-based: index 0 gives 1 < 2 and hides the counter, index 1 gives 2 and
    // leaves it. CheckShow uses the same sum.
    if (context_.Level().Index() + 1 < SHOW_FROM_LEVEL) {
        gameObject().SetActive(false);
    }
}

void CoinsHud::OnDestroy() {
    // The callbacks capture this, so they must go with the object. Both tokens are set together,
    // so one check covers both.
    if (GameController* game = context_.gameController; game && coinsToken_) {
        game->OnCoinsChanged.Unsubscribe(coinsToken_);
        game->OnCoinsShown.Unsubscribe(shownToken_);
    }
}

void CoinsHud::ShowBalance() {
    if (amountText && context_.gameController) {
        amountText->text = std::to_string(context_.gameController->ShownCoins());
    }
}

void CoinsHud::OnCoinsChanged(int) { ShowBalance(); }

void CoinsHud::OnCoinsShown(int amount) {
    ShowBalance();
    if (amount > 0) {
        Pulse();
    }
}

// Coins that arrive close together pulse once: a running pulse is left to finish.
void CoinsHud::Pulse() {
    if (!icon) {
        return;
    }
    // Auto-kill is off, so a finished pulse stays active without playing and can be restarted
    // instead of rebuilt.
    if (pulse_->IsActive()) {
        if (!pulse_->IsPlaying()) {
            pulse_->Restart();
        }
        return;
    }
    engine::Transform& t = icon->transform();
    *pulse_ = engine::Tweens()
                  .Punch([&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); },
                         glm::vec3(PULSE_SCALE), PULSE_TIME, PULSE_VIBRATO, PULSE_ELASTICITY)
                  .SetAutoKill(false)
                  .SetTarget(&t);
}

void CoinsHud::CheckShow(int level) {
    if (level + 1 >= SHOW_FROM_LEVEL && !gameObject().activeSelf()) {
        gameObject().SetActive(true);
    }
}

// Without an icon the answer is the top-right corner. A centre at (994, 1843) on a 1080 by 1920
// screen gives about (0.92, 0.96).
glm::vec2 CoinsHud::IconViewportPoint() const {
    const auto* rect = icon ? icon->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        return glm::vec2(1.0f);
    }
    const glm::vec2 screen(static_cast<float>(engine::Device::ScreenWidth()),
                           static_cast<float>(engine::Device::ScreenHeight()));
    return rect->ScreenRect().center() / screen;
}

void CoinsHud::RemapReferences(const engine::ObjectMap& map) {
    icon = map.Remap(icon);
    amountText = map.Remap(amountText);
}
