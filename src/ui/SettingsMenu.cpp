/*
 * Shows the stored sound, music and vibration states as sliding switches and turns taps into state
 * changes. Start sets each switch without animation; after that a tap handler toggles the stored
 * state and passes the result to SetButton, which animates to it. Switch parts are found by child
 * name, so the names given by the layout and those looked up here must agree. Leaving goes through
 * OnBackButton, from the close button and the Escape key alike.
 */
#include "ui/SettingsMenu.h"

#include "persistence/PersistentData.h"
#include "platform/ads/AdService.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "ui/UIDirector.h"
#include "ui/UISound.h"

namespace {

// Null when the child is missing or has no Graphic; FadeLabel accepts that and does nothing.
engine::Graphic* GraphicAt(engine::Transform& display, const char* child) {
    engine::Transform* t = display.Find(child);
    return t ? t->gameObject().GetComponent<engine::Graphic>() : nullptr;
}

// A label's alpha, to `to` over the fade after `delay`; it keeps its own colour.
void FadeLabel(engine::Graphic* label, float to, float delay, bool with_animation) {
    if (!label) {
        return;
    }
    // Comes before the instant path too: a fade still running would otherwise overwrite the alpha
    // set below.
    engine::Tweens().KillByTarget(label);
    if (!with_animation) {
        label->color.a = to;
        return;
    }
    engine::Tweens()
        .To([label] { return label->color.a; }, [label](float a) { label->color.a = a; }, to,
            SettingsMenu::LABEL_FADE)
        .SetDelay(delay)
        .SetTarget(label);
}

}  // namespace

void SettingsMenu::Start() {
    SetButton(SoundButton, PersistentData::LoadSoundState(), false);
    SetButton(MusicButton, PersistentData::LoadMusicState(), false);
    SetButton(HapticButton, PersistentData::LoadHapticState(), false);
    // The button goes away where consent does not apply.
    if (WithdrawConsent && !engine::Ads().IsConsentApplicable()) {
        WithdrawConsent->SetActive(false);
    }
    if (HapticButton) {
        HapticButton->SetActive(false);
    }
}

void SettingsMenu::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        OnBackButton();
    }
}

// Without a "Display" child nothing changes; a missing knob, image or label is skipped and the
// rest still updates. Each part has its own tween target, so a second tap in mid-slide ends the
// old motion and turns back from where the part is.
void SettingsMenu::SetButton(engine::GameObject* button, bool on, bool with_animation) {
    engine::Transform* display = button ? button->transform().Find("Display") : nullptr;
    if (!display) {
        return;
    }
    const glm::vec4 background = on ? BackgroundON : BackgroundOFF;
    if (auto* image = display->gameObject().GetComponent<engine::Image>()) {
        engine::Tweens().KillByTarget(image);
        if (with_animation) {
            engine::Tweens()
                .To([image] { return image->color; }, [image](const glm::vec4& c) { image->color = c; }, background,
                    SWITCH_TIME)
                .SetTarget(image);
        } else {
            image->color = background;
        }
    }
    if (engine::Transform* knob = display->Find("Bubble")) {
        // On puts the knob at x = 65, right of the centre, and off at x = -65.
        const glm::vec3 side(on ? KNOB_TRAVEL : -KNOB_TRAVEL, 0.0f, 0.0f);
        engine::Tweens().KillByTarget(knob);
        if (with_animation) {
            engine::Tweens()
                .To([knob] { return knob->localPosition(); }, [knob](const glm::vec3& p) { knob->SetLocalPosition(p); },
                    side, SWITCH_TIME)
                .SetTarget(knob);
        } else {
            knob->SetLocalPosition(side);
        }
    }
    // The label that appears waits for the knob to pass; the one that goes leaves at once.
    FadeLabel(GraphicAt(*display, "TextOn"), on ? 1.0f : 0.0f, on ? LABEL_DELAY : 0.0f, with_animation);
    // A label that appears starts at 0.35 s and fades for 0.15 s, so it is complete at 0.5 s, just
    // as the knob stops. Changing SWITCH_TIME alone would break that match.
    FadeLabel(GraphicAt(*display, "TextOff"), on ? 0.0f : 1.0f, on ? 0.0f : LABEL_DELAY, with_animation);
}

void SettingsMenu::OnSoundButton() {
    SetButton(SoundButton, PersistentData::ToggleSoundState(), true);
    UISound::Play(&Audio::uiClick);
}

void SettingsMenu::OnMusicButton() {
    engine::Log::Message("MusicButton");
    SetButton(MusicButton, PersistentData::ToggleMusicState(), true);
    UISound::Play(&Audio::uiClick);
}

void SettingsMenu::OnHapticButton() {
    SetButton(HapticButton, PersistentData::ToggleHapticState(), true);
    UISound::Play(&Audio::uiClick);
}

void SettingsMenu::OnWithdrawConsentButton() {
    engine::Log::Message("Withdraw Consent button");
    engine::Ads().RevokeConsent();
    UISound::Play(&Audio::uiClick);
}

void SettingsMenu::OnBackButton() {
    // A Leave callback takes the place of the return to the main menu. With neither it nor an
    // owner, only the click sounds.
    if (Leave) {
        Leave();
    } else if (owner) {
        owner->EnterMainMenu(true);
    }
    UISound::Play(&Audio::uiClick);
}
