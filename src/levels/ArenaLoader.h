#pragma once
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

// Puts the first arena of the content folder "Arenas" into the game scene, spawns the car on
// it and lays its snow out. The level lifecycle takes this over once levels exist.
class ArenaLoader : public engine::Behaviour<ArenaLoader> {
public:
    static constexpr const char* FOLDER = "Arenas";
    static constexpr const char* SPAWN_POINT = "SpawnPoint";

    engine::GameObject* arena = nullptr;

protected:
    void Start() override;
};
