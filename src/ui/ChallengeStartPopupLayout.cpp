/*
 * Builds the challenge card with its banner, info text, reward band and buttons, and wires them to
 * the ChallengeStartPopup on the root. The banner and reward texts start out empty because the
 * popup's Show writes them; title, info and the play caption are set once here. Each shadowed
 * label yields two texts, and both pointers are stored so that later changes can reach both.
 */
#include "ui/ChallengeStartPopupLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ChallengeStartPopup.h"
#include "ui/HudPieces.h"
#include "ui/PopupFrame.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"

namespace {

constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};

// The challenge's number on a blue band across the card.
void BuildBanner(engine::GameObject& card, ChallengeStartPopup& popup) {
    engine::GameObject& band =
        HudPieces::Picture(card, "Banner", "inset", {TOP, {0.0f, -285.0f}, {760.0f, 180.0f}}, UIStyle::Sky).gameObject();
    const ShadowedLabel label = HudPieces::Shadowed(band, "ChallengeLabel", "", UIStyle::TITLE, {CENTRE, {0.0f, 6.0f}, {700.0f, 130.0f}});
    popup.ChallengeLabelT = label.top;
    popup.ChallengeLabelS = label.shadow;
}

// "REWARD:" and the amount beside a coin, on a dark band.
void BuildReward(engine::GameObject& card, ChallengeStartPopup& popup) {
    engine::GameObject& band =
        HudPieces::Picture(card, "Reward", "inset", {TOP, {0.0f, -650.0f}, {660.0f, 140.0f}}, UIStyle::Navy).gameObject();
    // Positions are relative to the band, in x from its centre: label -300 to 60, coin 62 to 158,
    // amount 160 to 320, all within the band's half width of 330.
    const ShadowedLabel label =
        HudPieces::Shadowed(band, "RewardLabel", "", UIStyle::HEADING, {CENTRE, {-120.0f, 4.0f}, {360.0f, 100.0f}});
    // Top and shadow need the same alignment, or the shadow would drift away from its text.
    label.top->alignment = engine::TextAnchor::MiddleRight;
    label.shadow->alignment = engine::TextAnchor::MiddleRight;
    popup.RewardLabelT = label.top;
    popup.RewardLabelS = label.shadow;
    HudPieces::Picture(band, "Coin", "icon_coin", {CENTRE, {110.0f, 0.0f}, glm::vec2(96.0f)});
    const ShadowedLabel amount =
        HudPieces::Shadowed(band, "RewardAmountLabel", "", UIStyle::HEADING, {CENTRE, {240.0f, 4.0f}, {160.0f, 100.0f}});
    // Only the top text is coloured; the shadow keeps its own colour so that it still reads as a
    // shadow.
    amount.top->color = UIStyle::Sun;
    amount.top->alignment = engine::TextAnchor::MiddleLeft;
    amount.shadow->alignment = engine::TextAnchor::MiddleLeft;
    popup.RewardAmountLabelT = amount.top;
    popup.RewardAmountLabelS = amount.shadow;
}

}  // namespace

ChallengeStartPopup& ChallengeStartPopupLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "ChallengeStartPopup");
    auto& popup = root.AddComponent<ChallengeStartPopup>();
    engine::GameObject& card = PopupFrame::Card(root, {880.0f, 1040.0f});
    // This group sits on the card, apart from the panel's own group, so the pop-in can lock the
    // card by itself. PopupReady depends on it: with no group here, start and close would do
    // nothing.
    popup.popup = &card.AddComponent<engine::CanvasGroup>();
    BuildBanner(card, popup);
    popup.info = &UIFactory::Label(card, "Info", UIFactory::Localized("challenge_info"), UIStyle::BODY,
                                   {TOP, {0.0f, -480.0f}, {740.0f, 120.0f}}, true);
    BuildReward(card, popup);
    PopupFrame::Action(card, "StartButton", {ButtonColor::Green, "icon_play", UIFactory::Localized("play")},
                       [&popup] { popup.OnStartButton(); });
    popup.title = &PopupFrame::Title(card, ButtonColor::Red, UIFactory::Localized("get_ready"));
    PopupFrame::Close(card, [&popup] { popup.OnCloseButton(); });
    // Anchored to the top-left corner, so the offset counts 20 to the right and 20 down from
    // there.
    UIFactory::RoundButton(card, "HomeButton", ButtonColor::Blue, "icon_home", {{0.0f, 1.0f}, {20.0f, -20.0f}, glm::vec2(130.0f)},
                           [&popup] { popup.OnHomeButton(); });
    return popup;
}
