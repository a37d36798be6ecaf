/*
 * Builds the card under the canvas, hands MainMenu's counterpart here, OutOfLivesPopup, the parts
 * it refreshes on each Show, and wires the timer, revive and close button to its methods. The
 * challenge label, clock and lives text start empty for that reason. Callbacks refer to the popup
 * component on the root, above everything they are attached to.
 */
#include "ui/OutOfLivesPopupLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/HudPieces.h"
#include "ui/OutOfLivesPopup.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"
#include "ui/UITextTimer.h"

namespace {

constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};

}  // namespace

OutOfLivesPopup& OutOfLivesPopupLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "OutOfLivesPopup");
    auto& popup = root.AddComponent<OutOfLivesPopup>();
    // The veil is created before the card so that it dims the screen behind and not the card
    // itself.
    UIFactory::Veil(root);
    engine::GameObject& card = UIFactory::Card(root, "Card", {CENTRE, {0.0f, 40.0f}, {880.0f, 980.0f}});
    // Rows are placed from the card's top edge downward at 250, 390, 530 and 640, while the revive
    // button is measured from the bottom, so a change of the card's height of 980 alters only the
    // space between them.
    popup.ChallengeLabel =
        &UIFactory::Label(card, "ChallengeLabel", "", UIStyle::HEADING, {TOP, {0.0f, -250.0f}, {760.0f, 100.0f}}, true);
    popup.lives = &HudPieces::LivesRow(card, "Lives", {TOP, {0.0f, -390.0f}, {760.0f, 120.0f}}, 104.0f);
    UIFactory::Label(card, "Caption", UIFactory::Localized("lives_refill_in"), UIStyle::BODY,
                     {TOP, {0.0f, -530.0f}, {760.0f, 80.0f}}, true);
    engine::Text& clock =
        UIFactory::Label(card, "Timer", "", UIStyle::TITLE, {TOP, {0.0f, -640.0f}, {600.0f, 130.0f}}, true);
    // The timer component shares the label's object. Its end is subscribed here, before Show can
    // start the countdown, so a time that has already run out is still reported to the popup.
    auto& timer = clock.gameObject().AddComponent<UITextTimer>();
    timer.OnTimerUp.Subscribe([&popup] { popup.OnTimerUp(); });
    popup.timer = &timer;
    const ReviveButton revive =
        HudPieces::Revive(card, "WatchAdButton", {{0.5f, 0.0f}, {0.0f, 150.0f}, {640.0f, UIStyle::WideButton.y}},
                          [&popup] { popup.OnRevive(); });
    popup.watchAdButton = revive.button;
    popup.livesText = revive.livesText;
    // Drawn last, so the title and the close button lie over the card's edge.
    UIFactory::Ribbon(card, "Title", ButtonColor::Red, UIFactory::Localized("out_of_lives"),
                      {TOP, {0.0f, 30.0f}, {820.0f, 250.0f}});
    UIFactory::RoundButton(card, "Close", ButtonColor::Red, "icon_close",
                           {{1.0f, 1.0f}, {-20.0f, -20.0f}, glm::vec2(130.0f)}, [&popup] { popup.OnClose(); });
    return popup;
}
