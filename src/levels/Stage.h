#pragma once
#include <cstdint>
#include <string>

#include "levels/LevelLoaderData.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GrassController;
class Level;
class LevelContext;

// One arena of a level, at the root of every stage template: knows where the car starts, turns the
// snow left into progress and completes when none is left.
class Stage : public engine::Behaviour<Stage> {
public:
    static constexpr const char* DEFAULT_SPAWN_POINT = "SpawnPoint";
    static constexpr const char* DEFAULT_GROUND = "Ground";

    Level* owner = nullptr;
    GrassController* grass = nullptr;
    // Named in the stage file, else the child of the default name.
    engine::GameObject* spawnPoint = nullptr;
    engine::GameObject* ground = nullptr;
    engine::GameObject* podium = nullptr;
    std::int32_t lastGrassLeft = 0;
    std::int32_t ID = 0;
    std::string StageName;
    LevelLoaderData::Difficulty difficulty = LevelLoaderData::NON_GENERATOR;

    // Once, after the stage was built and its snow laid out.
    void SetupInitialData(bool lastStage);
    void OnProgressed();
    void OnComplete();
    // None, with a warning, when the stage has no spawn point.
    engine::Transform* GetPlayerSpawnPoint();
    bool IsComplete() const;
    // Switches off the snow and hole colliders so that the next stage's snow does not see them.
    void ClearSpawners();

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    int RemainingSnow() const;
    bool IsSnowmanSpawned() const;
    bool IsCarDestroyed() const;
    // The scene's parts, from the level controller the stage sits under.
    const LevelContext& Context() const;
    int LevelNumber() const;
    void ApplyVisuals();

    bool clearedWhileWrecked_ = false;
};
