#pragma once
#include <glm/glm.hpp>

#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"
#include "ui/UIContext.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The coin balance in the top-right corner, with a pulse of the coin on every gain. Coins fly to its icon;
// the label counts them in as they land (the balance itself was stored before they flew).
// Hidden on the first level; once shown it stays.
class CoinsHud : public engine::Behaviour<CoinsHud> {
public:
    // The one-based level number from which the balance shows.
    static constexpr int SHOW_FROM_LEVEL = 2;
    static constexpr float PULSE_SCALE = 0.3f;
    static constexpr float PULSE_TIME = 0.1f;

    engine::Image* icon = nullptr;
    engine::Text* amountText = nullptr;

    // Takes the scene's controllers before the HUD starts: the balance is the game controller's.
    void Connect(const UIContext& context) { context_ = context; }
    // `amount` is the signed change; the label shows the controller's balance less the coins still flying.
    void OnCoinsChanged(int amount);
    // Coins reached the counter.
    void OnCoinsShown(int amount);
    // Shows the balance from the second level on; never hides it.
    void CheckShow(int level);

    // The centre of the coin icon as a fraction of the screen (0,0 bottom-left .. 1,1 top-right).
    glm::vec2 IconViewportPoint() const;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowBalance();
    void Pulse();

    engine::FreshOnCopy<engine::TweenHandle> pulse_;
    int coinsToken_ = 0;
    int shownToken_ = 0;
    UIContext context_;
};
