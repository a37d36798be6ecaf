/*
 * Builds the popup's object tree under the canvas and returns the ChallengeBeginPopup component
 * that runs it. The component goes on the full-size root first, so the card's buttons can capture
 * a reference to it and its pointers can be filled in as the parts are made. The title, reward
 * label and reward amount start out empty and only their pointers are kept.
 */
#include "ui/ChallengeBeginPopupLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ChallengeBeginPopup.h"
#include "ui/HudPieces.h"
#include "ui/PopupFrame.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"
#include "ui/UIGlow.h"

namespace {

constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec4 GLOW{1.0f, 0.843f, 0.290f, 0.8f};

// A star in a breathing glow, the challenge's emblem.
void BuildEmblem(engine::GameObject& card, float y, const std::string& star) {
    // Glow and star share one anchor and offset, so the 380 wide glow shows 75 beyond the 230 wide
    // star on each side.
    engine::GameObject& glow = HudPieces::Picture(card, "Glow", "glow", {TOP, {0.0f, y}, glm::vec2(380.0f)}, GLOW).gameObject();
    glow.AddComponent<engine::CanvasGroup>();
    auto& breathe = glow.AddComponent<UIGlow>();
    breathe.targetAlpha = 0.45f;
    breathe.duration = 0.9f;
    HudPieces::Picture(card, "Star", star, {TOP, {0.0f, y}, glm::vec2(230.0f)}, UIStyle::Sun);
}

}  // namespace

ChallengeBeginPopup& ChallengeBeginPopupLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "ChallengeBeginPopup");
    auto& popup = root.AddComponent<ChallengeBeginPopup>();
    engine::GameObject& card = PopupFrame::Card(root, {880.0f, 1000.0f});
    BuildEmblem(card, -330.0f, "icon_star_filled");
    UIFactory::Label(card, "Ready", UIFactory::Localized("challenge_ready"), UIStyle::HEADING,
                     {TOP, {0.0f, -530.0f}, {760.0f, 100.0f}}, true);
    // The reward row is laid out in x from the card's centre: label -300 to 0, coin 5 to 95,
    // amount 100 to 320. The two texts are aligned towards the coin, so they stay close to it
    // whatever their length.
    popup.rewardLabel = &UIFactory::Label(card, "RewardLabel", "", UIStyle::BODY, {TOP, {-150.0f, -650.0f}, {300.0f, 90.0f}}, true);
    popup.rewardLabel->alignment = engine::TextAnchor::MiddleRight;
    HudPieces::Picture(card, "Coin", "icon_coin", {TOP, {50.0f, -650.0f}, glm::vec2(90.0f)});
    popup.reward = &UIFactory::Label(card, "Reward", "", UIStyle::HEADING, {TOP, {210.0f, -650.0f}, {220.0f, 100.0f}}, true);
    popup.reward->alignment = engine::TextAnchor::MiddleLeft;
    PopupFrame::Action(card, "StartButton", {ButtonColor::Green, "icon_play", UIFactory::Localized("play")},
                       [&popup] { popup.OnStartButton(); });
    popup.title = &PopupFrame::Title(card, ButtonColor::Red, "");
    UIButton& close = PopupFrame::Close(card, [&popup] { popup.OnCloseButton(); });
    // A group on the close button alone lets it be faded and blocked without touching the rest of
    // the card.
    popup.closeButton = &close.gameObject().AddComponent<engine::CanvasGroup>();
    return popup;
}
