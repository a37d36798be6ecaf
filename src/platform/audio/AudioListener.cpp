/*
 * Keeps the listener in AudioSystem's list while enabled; the destructor's repeated removal does
 * no harm.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace engine {

AudioListener::~AudioListener() { AudioSystem::Unregister(*this); }

void AudioListener::OnEnable() { AudioSystem::Register(*this); }

void AudioListener::OnDisable() { AudioSystem::Unregister(*this); }

}  // namespace engine
