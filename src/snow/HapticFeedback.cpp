/*
 * Asks PersistentData before each pulse, then passes the strength on unchanged.
 */
#include "snow/HapticFeedback.h"

#include "persistence/PersistentData.h"
#include "platform/device/Device.h"

void HapticFeedback::Emit(int strength) {
    if (!PersistentData::LoadHapticState()) {
        return;
    }
    engine::Device::Vibrate(strength);
}
