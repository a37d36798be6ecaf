/*
 * Builds the object tree of the in-level display in code and stores in GameplayMenu the pointers
 * it works with. Build adds the menu component first, so that the helpers can fill its fields and
 * the button callbacks can refer to it. Some links are by name instead: GameplayMenu looks up the
 * two steering hints, the banner's two texts and the tutorial's exit, and the animation clips
 * address their targets by path. Renaming or re-parenting those objects breaks the link without a
 * compile error. Pieces that should wait are left inactive or at alpha 0, and GameplayMenu brings
 * them in.
 */
#include "ui/GameplayMenuLayout.h"

#include <memory>
#include <string>

#include "levels/OnFinalStageAnimDone.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GameplayMenu.h"
#include "ui/HudPieces.h"
#include "ui/ProgressBarLayout.h"
#include "ui/SliderTutorialScript.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"
#include "ui/UIMove.h"

namespace {

// Anchors are fractions of the parent with y pointing up, so offsets from TOP are negative to go
// down and offsets from BOTTOM are positive to go up.
constexpr glm::vec2 TOP{0.5f, 1.0f};
constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
// Measured from the top left corner to the button's centre: with a 150-unit button, 130 leaves a
// gap of 55 to each edge.
constexpr glm::vec2 CORNER{130.0f, -130.0f};
constexpr float CORNER_BUTTON = 150.0f;
// Shared by the challenge, stage-cleared and final-stage banners, so all three appear at the same
// height.
constexpr float BANNER_Y = 330.0f;
constexpr glm::vec2 BANNER{900.0f, 300.0f};
constexpr glm::vec2 RIBBON{860.0f, 230.0f};
// Degrees around z. A positive angle turns the car to the left and a negative one to the right.
constexpr float CAR_TURN = 24.0f;
// A pad behind each half's hint, light enough to let the arena show through.
constexpr glm::vec4 PAD{1.0f, 1.0f, 1.0f, 0.28f};

// Used for both home and pause, which therefore lie on the same spot. The returned group is what
// GameplayMenu fades and switches input on, so that one of the two can be used at a time.
engine::CanvasGroup& CornerButton(engine::GameObject& root, const std::string& name, const std::string& icon,
                                  std::function<void()> onClick) {
    UIButton& button = UIFactory::RoundButton(root, name, ButtonColor::Blue, icon,
                                              {TOP_LEFT, CORNER, glm::vec2(CORNER_BUTTON)}, std::move(onClick));
    return button.gameObject().AddComponent<engine::CanvasGroup>();
}

// The challenge banner: its number on a gold ribbon, the reward below.
void BuildChallengeQuest(engine::GameObject& view, GameplayMenu& menu) {
    engine::CanvasGroup& quest = HudPieces::Group(view, "ChallengeQuest", {CENTRE, {0.0f, BANNER_Y}, {900.0f, 420.0f}});
    menu.ChallengeQuest = &quest;
    engine::GameObject& ribbon =
        HudPieces::Picture(quest.gameObject(), "Ribbon", UIStyle::RibbonSprite(ButtonColor::Orange),
                           {TOP, {0.0f, -110.0f}, RIBBON})
            .gameObject();
    // Left empty here, like the reward texts below; GameplayMenu::FillChallengeQuest writes them
    // each time the banner is about to be shown.
    const ShadowedLabel title =
        HudPieces::Shadowed(ribbon, "ChallengeLabel", "", UIStyle::HEADING, {CENTRE, {0.0f, 16.0f}, {540.0f, 110.0f}});
    menu.ChallengeLabelT = title.top;
    menu.ChallengeLabelS = title.shadow;
    // A row 760 wide, reaching from -380 to 380. The caption takes -360 to 20, the coin 20 to 120
    // and the amount's box 110 to 350, so a wider caption would run into the coin.
    engine::GameObject& reward =
        UIFactory::Element(quest.gameObject(), "Reward", {TOP, {0.0f, -320.0f}, {760.0f, 120.0f}});
    const ShadowedLabel caption =
        HudPieces::Shadowed(reward, "RewardLabel", "", UIStyle::BODY, {CENTRE, {-170.0f, 0.0f}, {380.0f, 100.0f}});
    menu.RewardLabelT = caption.top;
    menu.RewardLabelS = caption.shadow;
    HudPieces::Picture(reward, "Coin", "icon_coin", {CENTRE, {70.0f, 0.0f}, glm::vec2(100.0f)});
    const ShadowedLabel amount = HudPieces::Shadowed(reward, "RewardAmountLabel", "", UIStyle::HEADING,
                                                     {CENTRE, {230.0f, 0.0f}, {240.0f, 100.0f}});
    amount.top->color = UIStyle::Sun;
    menu.RewardAmountLabelT = amount.top;
    menu.RewardAmountLabelS = amount.shadow;
}

// Two full-size views of which GameplayMenu::Show activates one. Their progress bars have the same
// offset, so the markers stay in place from a normal level to a challenge. The challenge banner is
// a child of the special view and is hidden with it.
void BuildViews(engine::GameObject& root, GameplayMenu& menu) {
    engine::GameObject& simple = UIFactory::Fill(root, "SimpleView");
    menu.SimpleView = &simple;
    menu.LevelProgress = &ProgressBarLayout::Build(simple, "LevelProgress", TOP, {0.0f, -265.0f});
    engine::GameObject& special = UIFactory::Fill(root, "SpecialView");
    menu.SpecialView = &special;
    menu.LevelProgressSpecial = &ProgressBarLayout::Build(special, "LevelProgressSpecial", TOP, {0.0f, -265.0f});
    BuildChallengeQuest(special, menu);
}

engine::GameObject& BuildClearAllSnowHint(engine::GameObject& root) {
    // Built as a group because GameplayMenu::DismissClearAllSnowHint looks for a CanvasGroup on
    // this object to fade it.
    engine::GameObject& hint =
        HudPieces::Group(root, "ClearAllSnowTutorial", {TOP, {0.0f, -560.0f}, {1000.0f, 300.0f}}).gameObject();
    // Blue, so the flake stands out on the snow.
    HudPieces::Picture(hint, "Snowflake", "icon_snowflake", {TOP, {0.0f, -60.0f}, glm::vec2(140.0f)}, UIStyle::Sky);
    UIFactory::Label(hint, "Text", UIFactory::Localized("clear_all_snow"), UIStyle::TITLE,
                     {TOP, {0.0f, -200.0f}, {1000.0f, 130.0f}});
    return hint;
}

// A finger dot slides along a track and the car above it turns towards it.
engine::CanvasGroup& BuildControls(engine::GameObject& root) {
    // The name has to equal GameplayMenu::CONTROLS, which SwitchControls uses to come back to this
    // hint after the big one.
    engine::CanvasGroup& controls = HudPieces::Group(root, "Controls", {BOTTOM, {0.0f, 250.0f}, {760.0f, 360.0f}});
    engine::GameObject& hint = controls.gameObject();
    UIFactory::Label(hint, "Text", UIFactory::Localized("steer_hint"), UIStyle::CAPTION,
                     {BOTTOM, {0.0f, 40.0f}, {760.0f, 70.0f}});
    engine::GameObject& track =
        HudPieces::Picture(hint, "Track", "progress_frame", {BOTTOM, {0.0f, 130.0f}, {250.0f, 44.0f}}).gameObject();
    auto& slider = hint.AddComponent<SliderTutorialScript>();
    // The dot is a child of the track, so its position is relative to the track's middle.
    slider.dot =
        &HudPieces::Picture(track, "Dot", "dot", {CENTRE, {0.0f, 0.0f}, glm::vec2(60.0f)}, UIStyle::Sun).gameObject();
    // One place for three pictures of the car. As only the centre one starts active, swapping
    // which is active looks like a single car turning.
    const UIPlace car{BOTTOM, {0.0f, 250.0f}, glm::vec2(150.0f)};
    // Blue, so the car shows on the snow.
    slider.centerCar = &HudPieces::Picture(hint, "CenterCar", "icon_car_top", car, UIStyle::Sky).gameObject();
    // The car steers towards the finger: right while the dot is out to the right.
    slider.leftCar = &HudPieces::Picture(hint, "LeftCar", "icon_car_top", car, UIStyle::Sky).gameObject();
    // Negative z is clockwise, which points this car to the right. The other turned car gets the
    // same angle with the opposite sign.
    slider.leftCar->transform().SetLocalEulerAngles({0.0f, 0.0f, -CAR_TURN});
    slider.leftCar->SetActive(false);
    slider.rightCar = &HudPieces::Picture(hint, "RightCar", "icon_car_top", car, UIStyle::Sky).gameObject();
    slider.rightCar->transform().SetLocalEulerAngles({0.0f, 0.0f, CAR_TURN});
    slider.rightCar->SetActive(false);
    return controls;
}

// One half of the screen with a tapping hand, its arrow and its word.
void BuildPad(engine::GameObject& big, const std::string& name, float x, const std::string& arrow,
              const std::string& word) {
    // Centred 255 to either side and 470 wide, the pads cover -490 to -20 and 20 to 490. That
    // leaves 40 units between them and fits the 1040-wide group.
    engine::GameObject& pad =
        HudPieces::Picture(big, name, "inset", {{0.5f, 0.0f}, {x, 200.0f}, {470.0f, 360.0f}}, PAD).gameObject();
    HudPieces::Picture(pad, "Arrow", arrow, {CENTRE, {0.0f, 95.0f}, glm::vec2(110.0f)}, UIStyle::Sky);
    engine::Image& hand = HudPieces::Picture(pad, "Hand", "icon_tap", {CENTRE, {10.0f, -40.0f}, glm::vec2(140.0f)});
    // The mover is on the hand's own object, so the arrow and the word stay still while the hand
    // travels 24 units down.
    auto& tap = hand.gameObject().AddComponent<UIMove>();
    tap.deltaMove = glm::vec3(0.0f, -24.0f, 0.0f);
    tap.duration = 0.45f;
    tap.delay = 0.35f;
    UIFactory::Label(pad, "Word", UIFactory::Localized(word), UIStyle::BODY,
                     {CENTRE, {0.0f, -140.0f}, {420.0f, 70.0f}});
}

// The first level's hint: both halves of the screen, each with a tapping hand.
void BuildBigControls(engine::GameObject& root) {
    // GameplayMenu finds this group by name among the root's children, so Build keeps no pointer
    // to it. It must stay a direct child of the root.
    engine::GameObject& big =
        HudPieces::Group(root, GameplayMenu::BIG_CONTROLS, {BOTTOM, {0.0f, 300.0f}, {1040.0f, 560.0f}}).gameObject();
    UIFactory::Label(big, "Text", UIFactory::Localized("steer_hint"), UIStyle::BODY,
                     {TOP, {0.0f, -30.0f}, {1000.0f, 80.0f}});
    BuildPad(big, "LeftPad", -255.0f, "icon_back", "steer_left");
    BuildPad(big, "RightPad", 255.0f, "icon_arrow", "steer_right");
    // Stays off unless the run starts on the first level and the setting asks for the big hint;
    // GameplayMenu::ChooseControls then puts it in place of the small one.
    big.SetActive(false);
}

// The stage-cleared banner: its "Text" over the navy "UText" on a blue ribbon.
engine::CanvasGroup& BuildStageCleared(engine::GameObject& root) {
    engine::CanvasGroup& banner = HudPieces::Group(root, "StageCleared", {CENTRE, {0.0f, BANNER_Y}, BANNER});
    engine::GameObject& b = banner.gameObject();
    HudPieces::Picture(b, "Ribbon", UIStyle::RibbonSprite(ButtonColor::Blue), {CENTRE, {0.0f, 20.0f}, RIBBON});
    const UIPlace band{CENTRE, {0.0f, 36.0f}, {540.0f, 120.0f}};
    // The same box 7 units lower, which leaves a dark edge under the letters. The shadow is added
    // before the face that has to lie over it.
    UIPlace below = band;
    below.position.y -= 7.0f;
    engine::Text& shadow = UIFactory::Label(b, "UText", "", UIStyle::HEADING, below);
    shadow.color = UIStyle::Outline;
    UIFactory::Label(b, "Text", "", UIStyle::HEADING, band);
    // Fixed text: AnnounceStageCleared rewrites "Text" and "UText" with the stage number and
    // leaves this line alone.
    UIFactory::Label(b, "Completed", UIFactory::Localized("完成"), UIStyle::BODY,
                     {CENTRE, {0.0f, -120.0f}, {700.0f, 80.0f}})
        .color = UIStyle::Sun;
    // Hidden by alpha and left active, because AnnounceStageCleared animates the alpha and never
    // activates the object.
    banner.SetAlpha(0.0f);
    return banner;
}

std::shared_ptr<engine::AnimationClip> FinalStageClip() {
    auto clip = std::make_shared<engine::AnimationClip>(GameplayMenu::FINAL_STAGE_STATE);
    // Keys are time and value. The banner grows from 0 to 1.15 in 0.3 seconds, settles at 1.0 by
    // 0.45 and holds until 1.8. It then swells to 1.1 while the alpha curve below takes it to 0 at
    // 2.2.
    const engine::AnimationCurve pop{{0.0f, 0.0f}, {0.3f, 1.15f}, {0.45f, 1.0f}, {1.8f, 1.0f}, {2.2f, 1.1f}};
    // The empty path means the object that carries the animator. Components 0 and 1 are x and y,
    // and both use one curve so the ribbon keeps its proportions.
    clip->SetCurve("", engine::AnimatedProperty::LocalScale, 0, pop);
    clip->SetCurve("", engine::AnimatedProperty::LocalScale, 1, pop);
    clip->SetCurve("", engine::AnimatedProperty::Alpha, 0, {{0.0f, 1.0f}, {1.8f, 1.0f}, {2.2f, 0.0f}});
    return clip;
}

// Plays once when the last stage of a level starts; at its end the banner switches itself off.
engine::Animator& BuildFinalStageBanner(engine::GameObject& root) {
    // The group supplies the alpha that the clip's last curve animates.
    engine::GameObject& banner = HudPieces::Group(root, "FinalStage", {CENTRE, {0.0f, BANNER_Y}, BANNER}).gameObject();
    UIFactory::Ribbon(banner, "Ribbon", ButtonColor::Red, UIFactory::Localized("final_stage"),
                      {CENTRE, {0.0f, 0.0f}, RIBBON});
    auto& animator = banner.AddComponent<engine::Animator>();
    // Idle and Done have no clip and so move nothing. The animation state leads on to Done, whose
    // behaviour ends the show, so the banner needs no timer of its own.
    animator.AddState("Idle", nullptr);
    animator.AddState(GameplayMenu::FINAL_STAGE_STATE, FinalStageClip(), "Done");
    animator.AddState("Done", nullptr);
    animator.AddStateBehaviour("Done", std::make_shared<OnFinalStageAnimDone>());
    // GameplayMenu::PlayFinalLevelAnimation activates it for each run.
    banner.SetActive(false);
    return animator;
}

// The two hands press in turn while the car between them turns to each side.
std::shared_ptr<engine::AnimationClip> SuperTutorialClip() {
    // A loop of two seconds, the first for the left hand and the second for the right. Each curve
    // ends on the value it starts with, so the loop has no jump.
    auto clip = std::make_shared<engine::AnimationClip>("SteerLoop", true);
    // A press is a shrink to 0.82. At 0.5 seconds the left hand is pressed and the car is turned
    // 24 degrees left; at 1.5 the right hand is pressed and the car is turned 24 degrees right.
    const engine::AnimationCurve leftPress{{0.0f, 1.0f}, {0.2f, 0.82f}, {0.8f, 0.82f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    const engine::AnimationCurve rightPress{{0.0f, 1.0f}, {1.0f, 1.0f}, {1.2f, 0.82f}, {1.8f, 0.82f}, {2.0f, 1.0f}};
    for (int axis : {0, 1}) {
        // Paths start below the animator's object, the overlay, so they depend on the names
        // "Card", "LeftHand", "RightHand" and "Car" given in BuildSuperTutorial.
        clip->SetCurve("Card/LeftHand", engine::AnimatedProperty::LocalScale, axis, leftPress);
        clip->SetCurve("Card/RightHand", engine::AnimatedProperty::LocalScale, axis, rightPress);
    }
    // Component 2 is z. The turn starts 0.1 seconds after the hand begins to hold, so the press is
    // seen to cause it.
    clip->SetCurve("Card/Car", engine::AnimatedProperty::LocalEulerAngles, 2,
                   {{0.0f, 0.0f},
                    {0.3f, CAR_TURN},
                    {0.8f, CAR_TURN},
                    {1.0f, 0.0f},
                    {1.3f, -CAR_TURN},
                    {1.8f, -CAR_TURN},
                    {2.0f, 0.0f}});
    return clip;
}

void BuildSuperTutorial(engine::GameObject& root, GameplayMenu& menu) {
    engine::GameObject& overlay = UIFactory::Fill(root, "SuperTutorial");
    // One group for the whole overlay: GameplayMenu fades it in and out and uses its interactable
    // flag to hold back the exit button.
    menu.SuperTutorial = &overlay.AddComponent<engine::CanvasGroup>();
    UIFactory::Veil(overlay);
    engine::GameObject& card = UIFactory::Card(overlay, "Card", {CENTRE, {0.0f, 80.0f}, {900.0f, 760.0f}});
    UIFactory::Ribbon(card, "Title", ButtonColor::Blue, UIFactory::Localized("how_to_steer"),
                      {TOP, {0.0f, 30.0f}, {820.0f, 240.0f}});
    HudPieces::Picture(card, "Car", "icon_car_top", {CENTRE, {0.0f, 40.0f}, glm::vec2(200.0f)}, UIStyle::Ink);
    HudPieces::Picture(card, "LeftHand", "icon_tap", {CENTRE, {-260.0f, 20.0f}, glm::vec2(170.0f)}, UIStyle::Sky);
    HudPieces::Picture(card, "RightHand", "icon_tap", {CENTRE, {260.0f, 20.0f}, glm::vec2(170.0f)}, UIStyle::Sky);
    UIFactory::Label(card, "Text", UIFactory::Localized("steer_hint"), UIStyle::BODY,
                     {BOTTOM, {0.0f, 130.0f}, {800.0f, 120.0f}}, true);
    auto& animator = overlay.AddComponent<engine::Animator>();
    animator.AddState("SteerLoop", SuperTutorialClip());
    // GameplayMenu enables it when the overlay has faded in, so the loop is not already under way
    // behind the fade.
    animator.SetEnabled(false);
    // Shown only after the player has had time to take the picture in.
    auto& exit = UIFactory::Element(overlay, "exitButton", {CENTRE, {0.0f, -430.0f}, UIStyle::WideButton})
                     .AddComponent<engine::CanvasGroup>();
    // Alpha 0 only hides the button. Presses are held off by the overlay's interactable flag until
    // GameplayMenu finds "exitButton" and fades it in.
    exit.SetAlpha(0.0f);
    UIFactory::Button(exit.gameObject(), "Button", {ButtonColor::Green, "icon_check", UIFactory::Localized("got_it")},
                      {CENTRE, {0.0f, 0.0f}, UIStyle::WideButton}, [&menu] { menu.OnCloseSuperTutorial(); });
    overlay.SetActive(false);
}

}  // namespace

GameplayMenu& GameplayMenuLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "GameplayMenu");
    auto& menu = root.AddComponent<GameplayMenu>();
    // Has to come before the snow hint, which is attached to the SimpleView created here.
    BuildViews(root, menu);
    menu.LevelText =
        &UIFactory::Label(root, "LevelText", "", UIStyle::HEADING, {TOP, {0.0f, -150.0f}, {620.0f, 100.0f}});
    menu.LevelText->color = UIStyle::Sun;
    // A first-level hint: the challenge view has no place for it.
    menu.ClearAllSnowTutorial = &BuildClearAllSnowHint(*menu.SimpleView);
    // The small hint is the starting value of Controls; GameplayMenu replaces it if the big one is
    // wanted.
    menu.Controls = &BuildControls(root);
    BuildBigControls(root);
    menu.StageCleared = &BuildStageCleared(root);
    menu.FinalLevelAnimator = &BuildFinalStageBanner(root);
    // The callbacks hold a reference to the menu component, which sits on the root above both
    // buttons. Neither button is hidden here: GameplayMenu::ShowButtons sets which one is visible.
    menu.HomeButton = &CornerButton(root, "HomeButton", "icon_home", [&menu] { menu.OnHomeButton(); });
    menu.PauseButton = &CornerButton(root, "PauseButton", "icon_pause", [&menu] { menu.OnPauseButton(); });
    BuildSuperTutorial(root, menu);
    return menu;
}
