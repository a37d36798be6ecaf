/*
 * Works only on process-wide static state, so one call before a scene is built keeps an earlier
 * scene's leftovers out of it.
 */
#include "core/FreshGameState.h"

#include "core/GamePrefabTypes.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "snow/Audio.h"
#include "snow/AudioManager.h"
#include "vehicle/Effects.h"

void FreshGameState::Reset() {
    Audio::ResetShuttingDownForTests();
    AudioManager::ResetShuttingDownForTests();
    Effects::ResetShuttingDownForTests();
    GamePrefabTypes::Register();
    engine::Device::Reset();
    engine::Input::Reset();
}
