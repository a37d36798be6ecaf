#pragma once
#include "snow/Audio.h"

// Plays one of the sound catalogue's roles, when the catalogue is still there.
class UISound {
public:
    static void Play(SoundEffectPtr Audio::*role);
};
