#pragma once
#include "platform/scene/Component.h"

namespace engine {

// Where sounds are heard from: its object's position and facing, usually the main camera. Without one the
// main camera is the listener.
class AudioListener : public Behaviour<AudioListener> {
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) : Behaviour(other) {}
    ~AudioListener() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
