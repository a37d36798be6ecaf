/*
 * Switches the two platform looks off and the plain one on, at Start and each time ContinueMenu is
 * shown.
 */
#include "ui/ContinueButtonController.h"

#include "ui/UIObjects.h"

void ContinueButtonController::Check() {
    UIObjects::SetActive(android_visual, false);
    UIObjects::SetActive(ios_visual, false);
    UIObjects::SetActive(no_ad_visual, true);
}

void ContinueButtonController::RemapReferences(const engine::ObjectMap& map) {
    ios_visual = map.Remap(ios_visual);
    android_visual = map.Remap(android_visual);
    no_ad_visual = map.Remap(no_ad_visual);
}
