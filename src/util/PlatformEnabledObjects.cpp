/*
 * Sets each assigned object active or inactive by comparing the running platform with its own; on
 * a platform that is neither Android nor iOS both are switched off.
 */
#include "util/PlatformEnabledObjects.h"

#include "platform/device/Device.h"

void PlatformEnabledObjects::Check() {
    const engine::PlatformKind platform = engine::Device::Platform();
    if (android) {
        android->SetActive(platform == engine::PlatformKind::Android);
    }
    if (ios) {
        ios->SetActive(platform == engine::PlatformKind::iOS);
    }
}
