#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"

namespace engine {

class Camera;
class GameObject;
class RenderTarget;
class Scene;

// One off-screen picture shared by all the small 3D views of a scene (the UI's car previews). Each view
// holds a slot: a rectangle of the picture and a stage in the studio, a corner of the world in front of
// one camera. That camera draws every shown stage in a single pass, and nothing else: stage objects are
// moved to the preview layer, which other cameras leave out. Slots are packed on shelves with a gutter
// around each, so a model that pokes out of its rectangle is cut off before it reaches a neighbour.
class PreviewAtlas : public Behaviour<PreviewAtlas> {
public:
    // The picture's sides are multiples of this; multisampled, every pixel of it costs 36 bytes.
    static constexpr int kSizeStep = 64;
    static constexpr int kMaxSize = 4096;
    static constexpr int kSamples = 4;
    static constexpr float kMetresPerPixel = 0.01f;
    // Free room around a slot, as a share of its smaller side.
    static constexpr float kGutter = 0.15f;
    static constexpr float kCameraDistance = 50.0f;
    // Far from the arenas, though no other camera draws the studio anyway.
    static inline const glm::vec3 kStudioOrigin{-5000.0f, 0.0f, 0.0f};

    using SlotId = int;

    PreviewAtlas() = default;
    // A copy is an empty atlas of its own.
    PreviewAtlas(const PreviewAtlas& other) : Behaviour(other) {}

    // Where a slot lies in the picture (pixels from the bottom-left corner) and how much its picture was
    // shrunk to fit (1 when it has the size asked for).
    struct Place {
        glm::ivec2 min{0};
        glm::ivec2 size{0};
        float fit = 1.0f;
    };

    // The scene's atlas, made on first use.
    static PreviewAtlas& For(Scene& scene);

    // A new slot; `onPlaced` runs whenever its rectangle or the picture changes, `onLost` when the atlas
    // goes away before the slot is closed.
    SlotId Open(std::function<void()> onPlaced, std::function<void()> onLost);
    // Removes the slot with its stage and everything on it.
    void Close(SlotId id);
    // The picture size the slot needs (0: none) and how many pixels one unit of its stage covers.
    void Request(SlotId id, glm::ivec2 pixels, float pixelsPerUnit);
    // Whether the slot is drawn; a slot that is not shown keeps its place.
    void SetShown(SlotId id, bool shown);

    // The parent of the slot's models, at the centre of its rectangle; null for an unknown slot.
    GameObject* Stage(SlotId id) const;
    Place PlaceOf(SlotId id) const;
    const std::shared_ptr<RenderTarget>& target() const { return target_; }
    glm::ivec2 size() const { return size_; }

    // The picture size and every slot's place and state, for the automation driver.
    nlohmann::json StateJson() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Slot {
        SlotId id = 0;
        GameObject* stage = nullptr;
        glm::ivec2 pixels{0};
        float pixelsPerUnit = 1.0f;
        bool shown = false;
        Place place;
        std::function<void()> onPlaced;
        std::function<void()> onLost;
    };

    void BuildStudio();
    Slot* Find(SlotId id);
    const Slot* Find(SlotId id) const;
    void Pack();
    // The smallest picture holding every slot at `fit` of its asked size; false when none up to the
    // largest does.
    bool SmallestPicture(float fit, std::vector<Place>& places, glm::ivec2& size) const;
    // Shelves at `fit` of the asked sizes in a picture `width` wide; the height they take, or -1 when
    // a slot is wider than the picture.
    int Shelve(int width, float fit, std::vector<Place>& places) const;
    void Apply(const std::vector<Place>& places, glm::ivec2 size);
    void PlaceStage(const Slot& slot) const;
    void ShowStages();

    GameObject* studio_ = nullptr;
    Camera* camera_ = nullptr;
    std::shared_ptr<RenderTarget> target_;
    glm::ivec2 size_{0};
    std::vector<Slot> slots_;
    SlotId nextId_ = 1;
};

}  // namespace engine
