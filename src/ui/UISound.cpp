/*
 * Plays a sound chosen by pointer to member, and stays silent when the catalogue or that effect is
 * missing.
 */
#include "ui/UISound.h"

void UISound::Play(SoundEffectPtr Audio::*role) {
    if (Audio* audio = Audio::Instance(); audio && audio->*role) {
        (audio->*role)->Play();
    }
}
