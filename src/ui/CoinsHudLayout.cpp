#include "ui/CoinsHudLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CoinsHud.h"
#include "ui/HudPieces.h"
#include "ui/UIFactory.h"

namespace {

constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};
// The coin's centre: where the flying coins head for, 8 % of the width from the right and 4 % of the
// height from the top on a 9:16 screen.
constexpr glm::vec2 ICON_POSITION{-86.0f, -77.0f};
constexpr float ICON = 112.0f;
constexpr glm::vec2 PILL{300.0f, 84.0f};
constexpr glm::vec4 PILL_COLOR{0.075f, 0.157f, 0.298f, 0.55f};

}  // namespace

// The element is centred on the coin; the pill reaches out to its left under the number.
CoinsHud& CoinsHudLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Element(canvas, "CoinsHud", {TOP_RIGHT, ICON_POSITION, glm::vec2(ICON)});
    auto& hud = root.AddComponent<CoinsHud>();
    HudPieces::Picture(root, "Pill", "pill", {glm::vec2(0.5f), {-PILL.x / 2.0f + ICON * 0.3f, 0.0f}, PILL}, PILL_COLOR);
    const float numberWidth = PILL.x - ICON * 0.9f;
    hud.amountText =
        &UIFactory::Label(root, "Amount", "0", UIStyle::HEADING,
                          {glm::vec2(0.5f), {-ICON * 0.58f - numberWidth / 2.0f, 0.0f}, {numberWidth, PILL.y}});
    hud.amountText->alignment = engine::TextAnchor::MiddleRight;
    hud.icon = &HudPieces::Picture(root, "Icon", "icon_coin", {glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(ICON)});
    return hud;
}
