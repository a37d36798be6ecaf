#pragma once
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

class VisualsController;

// Puts the first arena of the content folder "Arenas" into the game scene, spawns the car on
// it, lays its snow out in the level's snow look and gives it the level's ground tint and materials.
// The level lifecycle takes this over once levels exist.
class ArenaLoader : public engine::Behaviour<ArenaLoader> {
public:
    static constexpr const char* FOLDER = "Arenas";
    static constexpr const char* SPAWN_POINT = "SpawnPoint";
    static constexpr const char* GROUND = "Ground";

    engine::GameObject* arena = nullptr;

protected:
    void Start() override;

private:
    void SetUpLook(VisualsController& visuals);
};
