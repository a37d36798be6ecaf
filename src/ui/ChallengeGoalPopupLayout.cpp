/*
 * Builds the progress card and stores pointers to the parts that ChallengeGoalPopup::Show fills in
 * later: bar, fraction, title and info text. Those texts are therefore created empty, while the OK
 * caption is localized here. The OK and close buttons both lead to OnClose.
 */
#include "ui/ChallengeGoalPopupLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ChallengeGoalPopup.h"
#include "ui/HudPieces.h"
#include "ui/PopupFrame.h"
#include "ui/UIFactory.h"

namespace {

constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 BAR{620.0f, 80.0f};

}  // namespace

ChallengeGoalPopup& ChallengeGoalPopupLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "ChallengeGoalPopup");
    auto& popup = root.AddComponent<ChallengeGoalPopup>();
    engine::GameObject& card = PopupFrame::Card(root, {880.0f, 960.0f});
    HudPieces::Picture(card, "Star", "icon_star_empty", {TOP, {0.0f, -310.0f}, glm::vec2(200.0f)}, UIStyle::Sky);
    popup.progressBar = &HudPieces::Bar(card, "Progress", {TOP, {0.0f, -470.0f}, BAR}, UIStyle::Sun);
    // The label hangs on the parent of the fill image, not on the image itself. Its box is the bar
    // less a margin: 620 by 80 becomes 580 by 70.
    popup.progressLabel = &UIFactory::Label(*popup.progressBar->gameObject().parent(), "Text", "", UIStyle::BODY,
                                            {CENTRE, {0.0f, 2.0f}, {BAR.x - 40.0f, BAR.y - 10.0f}});
    popup.infoLabel =
        &UIFactory::Label(card, "Info", "", UIStyle::BODY, {TOP, {0.0f, -605.0f}, {740.0f, 150.0f}}, true);
    PopupFrame::Action(card, "OkButton", {ButtonColor::Green, "icon_check", UIFactory::Localized("ok")},
                       [&popup] { popup.OnClose(); });
    popup.title = &PopupFrame::Title(card, ButtonColor::Blue, "");
    PopupFrame::Close(card, [&popup] { popup.OnClose(); });
    return popup;
}
