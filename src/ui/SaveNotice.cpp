/*
 * Polls the store and keeps the panel visible exactly while nothing is being saved, with the
 * current reason in its text.
 */
#include "ui/SaveNotice.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void SaveNotice::Start() { Refresh(); }

void SaveNotice::Update() { Refresh(); }

void SaveNotice::Refresh() {
    const engine::PreferenceStore& store = engine::Prefs();
    // Equal values mean panel and store are out of step, so SetActive runs only on a change.
    if (panel && panel->activeSelf() == store.Saving()) {
        panel->SetActive(!store.Saving());
    }
    if (message && !store.Saving()) {
        message->text = PREFIX + store.NotSavingReason();
    }
}

void SaveNotice::RemapReferences(const engine::ObjectMap& map) {
    panel = map.Remap(panel);
    message = map.Remap(message);
}
