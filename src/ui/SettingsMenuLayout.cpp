/*
 * Builds the settings card and connects it to a SettingsMenu: the menu gets pointers to the rows
 * and the consent button, and each button gets a handler that calls back into the menu. The
 * switches are built in no particular state; SettingsMenu::Start reads the pointers and colours
 * set here and moves each one to its stored state. The child names inside a row are part of that
 * contract, since SetButton searches for them.
 */
#include "ui/SettingsMenuLayout.h"

#include <functional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/SettingsMenu.h"
#include "ui/UIButton.h"
#include "ui/UIFactory.h"

namespace {

constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 TOP{0.5f, 1.0f};
// A knob of 100 on a track of 250 could move 75 either way from the centre;
// SettingsMenu::KNOB_TRAVEL of 65 leaves 10 free at each end.
constexpr glm::vec2 TRACK{250.0f, 112.0f};
constexpr float KNOB = 100.0f;
constexpr glm::vec2 ROW{760.0f, 170.0f};

// The track "Display" with the knob "Bubble" and the labels "TextOn" and "TextOff" on it.
void BuildSwitch(engine::GameObject& row) {
    engine::GameObject& display =
        UIFactory::Picture(row, "Display", "switch_track", {{1.0f, 0.5f}, {-170.0f, 0.0f}, TRACK}).gameObject();
    // 125 - 50 - 12 = 63. "TextOn" sits to the left because the knob rests on the right when the
    // switch is on, and "TextOff" the other way round.
    const float labelX = TRACK.x / 2.0f - KNOB / 2.0f - 12.0f;
    UIFactory::Label(display, "TextOn", UIFactory::Localized("on"), UIStyle::CAPTION, {CENTRE, {-labelX, 0.0f}, {110.0f, 70.0f}});
    UIFactory::Label(display, "TextOff", UIFactory::Localized("off"), UIStyle::CAPTION, {CENTRE, {labelX, 0.0f}, {110.0f, 70.0f}});
    // Added after the labels so that it passes over them. It takes no taps, which leaves them to
    // the row.
    UIFactory::Picture(display, "Bubble", "switch_knob", {CENTRE, {0.0f, 0.0f}, glm::vec2(KNOB)}).raycastTarget = false;
}

// One switch of the menu: the whole row takes the tap.
engine::GameObject& BuildRow(engine::GameObject& rows, const std::string& name, const std::string& icon,
                             const std::string& key, std::function<void()> onClick) {
    engine::GameObject& row = UIFactory::Picture(rows, name, "inset", {TOP, {0.0f, 0.0f}, ROW}).gameObject();
    UIFactory::Picture(row, "Icon", icon, {{0.0f, 0.5f}, {95.0f, 0.0f}, glm::vec2(UIStyle::ICON)}, UIStyle::Ink)
        .raycastTarget = false;
    // The name spans 160 to 440 from the row's left edge, and the track begins at 760 - 170 - 125
    // = 465, so a longer text has 25 to spare before it meets the switch.
    UIFactory::Label(row, "Name", UIFactory::Localized(key), UIStyle::BODY, {{0.0f, 0.5f}, {300.0f, 0.0f}, {280.0f, 90.0f}},
                     true)
        .alignment = engine::TextAnchor::MiddleLeft;
    BuildSwitch(row);
    // The button sits on the row object itself, whose "inset" picture gives it the full 760 by 170
    // area.
    row.AddComponent<UIButton>().OnClick.Subscribe(std::move(onClick));
    return row;
}

}  // namespace

SettingsMenu& SettingsMenuLayout::Build(engine::GameObject& canvas) {
    engine::GameObject& root = UIFactory::Fill(canvas, "SettingsMenu");
    auto& menu = root.AddComponent<SettingsMenu>();
    menu.BackgroundON = UIStyle::SwitchOn;
    menu.BackgroundOFF = UIStyle::SwitchOff;
    UIFactory::Veil(root);

    engine::GameObject& card = UIFactory::Card(root, "Card", {CENTRE, {0.0f, 60.0f}, {900.0f, 670.0f}});
    // Rows that are switched off close up.
    auto& rows = UIFactory::Fill(card, "Rows", {0.0f, 50.0f, 0.0f, 205.0f}).AddComponent<engine::VerticalLayoutGroup>();
    // Two rows need 170 + 34 + 170 = 374 in height and three need 578, so the card's size has to
    // be checked against the number of rows that stay active.
    rows.spacing = 34.0f;
    rows.childAlignment = engine::TextAnchor::UpperCenter;
    engine::GameObject& list = rows.gameObject();
    // The handlers keep a reference to the menu, which sits on the root above all these buttons.
    menu.SoundButton = &BuildRow(list, "SoundButton", "icon_sound_on", "sound", [&menu] { menu.OnSoundButton(); });
    menu.MusicButton = &BuildRow(list, "MusicButton", "icon_music_on", "music", [&menu] { menu.OnMusicButton(); });
    menu.HapticButton = &BuildRow(list, "HapticButton", "icon_vibration", "vibration", [&menu] { menu.OnHapticButton(); });
    // Below the card, where it does not leave a gap when the rules of consent do not apply.
    menu.WithdrawConsent = &UIFactory::Button(root, "WithdrawConsent",
                                              {ButtonColor::Grey, "", UIFactory::Localized("withdraw_consent")},
                                              {CENTRE, {0.0f, -420.0f}, {640.0f, 130.0f}},
                                              [&menu] { menu.OnWithdrawConsentButton(); })
                                .gameObject();

    // Ribbon and close button come after the rows, so they are drawn over the card's edge.
    UIFactory::Ribbon(card, "Title", ButtonColor::Red, UIFactory::Localized("settings"), {TOP, {0.0f, 30.0f}, {820.0f, 250.0f}});
    UIFactory::RoundButton(card, "Back", ButtonColor::Red, "icon_close", {{1.0f, 1.0f}, {-20.0f, -20.0f}, glm::vec2(130.0f)},
                           [&menu] { menu.OnBackButton(); });
    return menu;
}
