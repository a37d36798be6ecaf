/*
 * Packs a scene's small 3D previews into one render target and keeps a stage object in front of
 * the shared camera for each rectangle. A changed size in Request, or a Close, runs Pack, which
 * tries falling scales through SmallestPicture, which in turn tries picture widths through Shelve;
 * Apply then puts the winning layout into effect and runs the onPlaced callbacks. Layout vectors
 * run parallel to slots_, index for index, so slots_ must not change between Shelve and the end of
 * Apply's copying loop. Callers hold ids rather than Slot pointers, because slots_ moves its
 * elements as it grows and shrinks.
 */
#include "platform/render/PreviewAtlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// How much the slots shrink per try when even the largest picture cannot hold them.
constexpr float kShrinkStep = 0.8f;
// Fits run 1, 0.8, 0.64 and so on; the last one tried is about 0.055.
constexpr float kSmallestFit = 0.05f;

// Rounded up to whole pixels and never below 2: a 100x50 slot gets 7.5, so 8, and a 10x10 slot
// gets 2.
int GutterOf(glm::ivec2 size) {
    return std::max(2, static_cast<int>(std::ceil(PreviewAtlas::kGutter * static_cast<float>(std::min(size.x, size.y)))));
}

void SetLayerDeep(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.children()) {
        SetLayerDeep(*child, layer);
    }
}

}  // namespace

PreviewAtlas& PreviewAtlas::For(Scene& scene) {
    if (auto* atlas = scene.FindFirstObjectOfType<PreviewAtlas>()) {
        return *atlas;
    }
    return scene.CreateObject("PreviewAtlas").AddComponent<PreviewAtlas>();
}

void PreviewAtlas::Awake() { BuildStudio(); }

// Does its work once, with studio_ as the mark; Open calls it too, so a slot can be opened before
// Awake has run.
void PreviewAtlas::BuildStudio() {
    if (studio_) {
        return;
    }
    studio_ = &gameObject();
    studio_->transform().SetPosition(kStudioOrigin);
    GameObject& eye = studio_->CreateChild("Camera");
    camera_ = &eye.AddComponent<Camera>();
    camera_->orthographic = true;
    camera_->nearClipPlane = 0.1f;
    // The stages lie kCameraDistance in front of the camera, so this puts them midway in its depth
    // range and leaves a model nearly 50 units either way before it is clipped.
    camera_->farClipPlane = 2.0f * kCameraDistance;
    camera_->clearFlags = CameraClear::SolidColor;
    camera_->backgroundColor = glm::vec4(0.0f);  // the UI behind a model shows through
    camera_->cullingMask = static_cast<int>(Layers::Mask(Layers::kPreview));
    camera_->worldCurve = false;
    // Stays off until ShowStages finds a stage to draw.
    camera_->SetEnabled(false);
}

PreviewAtlas::SlotId PreviewAtlas::Open(std::function<void()> onPlaced, std::function<void()> onLost) {
    BuildStudio();
    Slot slot;
    // Ids are not reused, so an id kept after Close finds nothing instead of another view's slot.
    slot.id = nextId_++;
    slot.stage = &studio_->CreateChild("Stage " + std::to_string(slot.id));
    slot.stage->SetActive(false);
    slot.onPlaced = std::move(onPlaced);
    slot.onLost = std::move(onLost);
    slots_.push_back(std::move(slot));
    return slots_.back().id;
}

void PreviewAtlas::Close(SlotId id) {
    const auto it = std::find_if(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.id == id; });
    if (it == slots_.end()) {
        return;
    }
    if (it->stage && it->stage->IsAlive() && gameObject().scene()) {
        gameObject().scene()->Destroy(*it->stage);
    }
    // The slot goes before Pack runs, so its room is free for the others, whose onPlaced callbacks
    // then run.
    slots_.erase(it);
    Pack();
}

void PreviewAtlas::Request(SlotId id, glm::ivec2 pixels, float pixelsPerUnit) {
    Slot* slot = Find(id);
    if (!slot) {
        return;
    }
    pixels = glm::max(pixels, glm::ivec2(0));
    // Only a new pixel size needs a new layout; a new pixelsPerUnit just rescales the stage,
    // without any onPlaced call.
    const bool resized = pixels != slot->pixels;
    slot->pixelsPerUnit = pixelsPerUnit;
    if (resized) {
        slot->pixels = pixels;
        Pack();
    } else {
        PlaceStage(*slot);
    }
}

void PreviewAtlas::SetShown(SlotId id, bool shown) {
    if (Slot* slot = Find(id)) {
        slot->shown = shown;
        ShowStages();
    }
}

GameObject* PreviewAtlas::Stage(SlotId id) const {
    const Slot* slot = Find(id);
    return slot ? slot->stage : nullptr;
}

PreviewAtlas::Place PreviewAtlas::PlaceOf(SlotId id) const {
    const Slot* slot = Find(id);
    return slot ? slot->place : Place{};
}

PreviewAtlas::Slot* PreviewAtlas::Find(SlotId id) {
    const auto it = std::find_if(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.id == id; });
    return it == slots_.end() ? nullptr : &*it;
}

const PreviewAtlas::Slot* PreviewAtlas::Find(SlotId id) const {
    const auto it = std::find_if(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.id == id; });
    return it == slots_.end() ? nullptr : &*it;
}

// The smallest picture that holds every slot at full size; past the largest one, smaller pictures.
// It shrinks again when previews close, and goes when none is left that wants pixels.
void PreviewAtlas::Pack() {
    std::vector<Place> places;
    glm::ivec2 size(0);
    for (float fit = 1.0f; fit >= kSmallestFit; fit *= kShrinkStep) {
        if (SmallestPicture(fit, places, size)) {
            if (fit < 1.0f) {
                Log::Warning("PreviewAtlas: the previews do not fit a " + std::to_string(kMaxSize) +
                             " pixel picture; they are drawn smaller");
            }
            Apply(places, size);
            return;
        }
    }
    Log::Error("PreviewAtlas: the previews cannot be placed at all; they stay empty");
}

bool PreviewAtlas::SmallestPicture(float fit, std::vector<Place>& places, glm::ivec2& size) const {
    // Without a slot that wants pixels this succeeds with size 0, which makes Apply drop the
    // target.
    const bool wanted = std::any_of(slots_.begin(), slots_.end(),
                                    [](const Slot& s) { return s.pixels.x > 0 && s.pixels.y > 0; });
    if (!wanted) {
        places.assign(slots_.size(), Place{});
        size = glm::ivec2(0);
        return true;
    }
    std::vector<Place> tried;
    long best = 0;
    for (int width = kSizeStep; width <= kMaxSize; width += kSizeStep) {
        const int height = Shelve(width, fit, tried);
        // Rounds up to the next multiple of kSizeStep, so 132 becomes 192. Two 100x50 slots need
        // 116x66 each with gutters: at width 128 they stack to 132, giving 128x192, which beats
        // 256x128 side by side.
        const int rounded = (height + kSizeStep - 1) / kSizeStep * kSizeStep;
        if (height <= 0 || rounded > kMaxSize) {
            continue;
        }
        const long area = static_cast<long>(width) * rounded;
        // A tie keeps the narrower picture, as widths are tried in rising order.
        if (best == 0 || area < best) {
            best = area;
            size = {width, rounded};
            places = tried;
        }
    }
    return best > 0;
}

int PreviewAtlas::Shelve(int width, float fit, std::vector<Place>& places) const {
    places.assign(slots_.size(), Place{});
    std::vector<std::size_t> order(slots_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Tallest first, so slots of like height share a shelf and little room is lost above them.
    // Indices are sorted instead of slots, which keeps places in slot order.
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return slots_[a].pixels.y > slots_[b].pixels.y; });
    glm::ivec2 cursor(0);
    int shelf = 0;
    for (std::size_t index : order) {
        const glm::ivec2 wanted = slots_[index].pixels;
        if (wanted.x <= 0 || wanted.y <= 0) {
            continue;
        }
        const glm::ivec2 scaled = glm::max(glm::ivec2(1), glm::ivec2(glm::ceil(glm::vec2(wanted) * fit)));
        const int gutter = GutterOf(scaled);
        const glm::ivec2 room = scaled + 2 * gutter;
        if (room.x > width) {
            return -1;
        }
        // Starts a new shelf above the tallest room of the current one.
        if (cursor.x + room.x > width) {
            cursor = {0, cursor.y + shelf};
            shelf = 0;
        }
        // The stored rectangle leaves the gutter out, while the cursor moves on by the whole room.
        places[index] = {cursor + gutter, scaled, fit};
        cursor.x += room.x;
        // The first slot on a shelf need not take the most height, since the gutter depends on the
        // smaller side.
        shelf = std::max(shelf, room.y);
    }
    return cursor.y + shelf;
}

void PreviewAtlas::Apply(const std::vector<Place>& places, glm::ivec2 size) {
    if (size.x <= 0) {
        size_ = size;
        target_.reset();
        camera_->SetTargetTexture(nullptr);
    } else if (size != size_ || !target_) {
        size_ = size;
        target_ = std::make_shared<RenderTarget>(size.x, size.y, kSamples);
        camera_->SetTargetTexture(target_);
        // Half the picture's height in world units, so one pixel covers kMetresPerPixel. For
        // 128x192 that is 0.96, with the camera at (0.64, 0.96) and the picture's bottom-left
        // corner at the studio's origin.
        camera_->orthographicSize = static_cast<float>(size.y) * 0.5f * kMetresPerPixel;
        camera_->transform().SetLocalPosition(
            {static_cast<float>(size.x) * 0.5f * kMetresPerPixel, static_cast<float>(size.y) * 0.5f * kMetresPerPixel,
             -kCameraDistance});
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].place = places[i];
        PlaceStage(slots_[i]);
    }
    // Must follow the loop above, because visibility depends on the new places.
    ShowStages();
    // A callback may open or close slots; walk a copy of the ids.
    std::vector<SlotId> ids;
    for (const Slot& slot : slots_) {
        ids.push_back(slot.id);
    }
    for (SlotId id : ids) {
        // Looked up afresh for each id: an earlier callback may have closed this slot or moved the
        // vector's elements.
        if (Slot* slot = Find(id); slot && slot->onPlaced) {
            slot->onPlaced();
        }
    }
}

// One stage unit covers `pixelsPerUnit` pixels of the picture, less what the fit took away.
void PreviewAtlas::PlaceStage(const Slot& slot) const {
    const glm::vec2 centre = glm::vec2(slot.place.min) + glm::vec2(slot.place.size) * 0.5f;
    slot.stage->transform().SetLocalPosition(glm::vec3(centre * kMetresPerPixel, 0.0f));
    // At 40 pixels per unit and a fit of 0.8, the scale is 0.32, which covers 32 pixels.
    slot.stage->transform().SetLocalScale(glm::vec3(kMetresPerPixel * slot.pixelsPerUnit * slot.place.fit));
}

void PreviewAtlas::ShowStages() {
    bool any = false;
    for (const Slot& slot : slots_) {
        // A shown slot without a rectangle stays hidden until Pack gives it one.
        const bool drawn = slot.shown && slot.place.size.x > 0;
        slot.stage->SetActive(drawn);
        any = any || drawn;
    }
    if (camera_) {
        camera_->SetEnabled(any);
    }
}

// Models put on a stage since the last frame join the preview layer before the frame is drawn.
void PreviewAtlas::LateUpdate() {
    for (const Slot& slot : slots_) {
        if (slot.stage->activeSelf()) {
            SetLayerDeep(*slot.stage, Layers::kPreview);
        }
    }
}

void PreviewAtlas::OnDestroy() {
    std::vector<std::function<void()>> lost;
    for (Slot& slot : slots_) {
        if (slot.onLost) {
            lost.push_back(std::move(slot.onLost));
        }
    }
    // Emptied before the callbacks run, so a Close or PlaceOf made from one finds no slot and does
    // nothing.
    slots_.clear();
    for (auto& callback : lost) {
        callback();
    }
}

nlohmann::json PreviewAtlas::StateJson() const {
    nlohmann::json slots = nlohmann::json::array();
    for (const Slot& slot : slots_) {
        slots.push_back({{"id", slot.id},
                         {"shown", slot.shown},
                         {"min", {slot.place.min.x, slot.place.min.y}},
                         {"size", {slot.place.size.x, slot.place.size.y}},
                         {"fit", slot.place.fit}});
    }
    return {{"size", {size_.x, size_.y}}, {"slots", slots}};
}

}  // namespace engine
