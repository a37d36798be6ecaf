/*
 * Turns shapes into screen-space triangles grouped by texture. A caller sets the placement and the
 * texture, which stay in force until changed, and then adds shapes. AddQuad passes its corners to
 * AddPolygon, which transforms, fades and clips them, asks BatchFor for a batch and appends the
 * triangles there. Only the first used_ entries of batches_ belong to the current frame; the rest
 * are spare storage.
 */
#include "platform/ui/UiMeshBuilder.h"

#include <array>

namespace engine {
namespace {

UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
}

// Keeps the part of `in` where position[axis] * sign <= limit * sign.
void ClipAgainst(const std::vector<UiVertex>& in, std::vector<UiVertex>& out, int axis, float limit, float sign) {
    out.clear();
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const UiVertex& a = in[i];
        const UiVertex& b = in[(i + 1) % n];
        // How far the corner lies beyond the limit, positive meaning outside. For a lower limit of
        // 10 with sign -1, a corner at 4 gives 6 and is cut off.
        const float da = (a.position[axis] - limit) * sign;
        const float db = (b.position[axis] - limit) * sign;
        if (da <= 0.0f) {
            out.push_back(a);
        }
        // Both signs are strict: a corner exactly on the limit was already kept above and must not
        // be added twice.
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
            // With da = -2 and db = 6 the factor is -2 / -8 = 0.25, so the cut lies a quarter of
            // the way from a to b.
            out.push_back(Lerp(a, b, da / (da - db)));
        }
    }
}

}  // namespace

void UiMeshBuilder::SetPlacement(const glm::mat4& toScreen, float alpha, const std::optional<Rect>& clip,
                                 float pixelsPerUnit) {
    toScreen_ = toScreen;
    alpha_ = alpha;
    clip_ = clip;
    pixelsPerUnit_ = pixelsPerUnit;
}

void UiMeshBuilder::SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

void UiMeshBuilder::AddQuad(const Rect& rect, const Rect& uv, const glm::vec4& color) {
    const std::array<UiVertex, 4> quad = {{
        {rect.min, uv.min, color},
        {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
        {rect.max, uv.max, color},
        {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
    }};
    AddPolygon(quad);
}

void UiMeshBuilder::AddPolygon(std::span<const UiVertex> polygon) {
    scratch_.clear();
    bool visible = false;
    for (const UiVertex& v : polygon) {
        UiVertex placed = v;
        placed.position = glm::vec2(toScreen_ * glm::vec4(v.position, 0.0f, 1.0f));
        placed.color.a *= alpha_;
        // One corner with some alpha is enough, so a shape that fades out to zero is still drawn.
        visible = visible || placed.color.a > 0.0f;
        scratch_.push_back(placed);
    }
    if (!visible) {
        return;
    }
    if (clip_) {
        ClipInto(scratch_, *clip_, clipped_);
    }
    // Clipping can leave nothing, and fewer than three corners make no triangle.
    if (scratch_.size() < 3) {
        return;
    }
    Rect bounds{scratch_[0].position, scratch_[0].position};
    for (const UiVertex& v : scratch_) {
        bounds.min = glm::min(bounds.min, v.position);
        bounds.max = glm::max(bounds.max, v.position);
    }
    Batch& batch = BatchFor(bounds);
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), scratch_.begin(), scratch_.end());
    // A fan around the first corner: five corners give (0,1,2), (0,2,3) and (0,3,4), each offset
    // by first. This needs a convex polygon, and cutting one to a rectangle keeps it convex.
    for (std::uint32_t i = 1; i + 1 < scratch_.size(); ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i, first + i + 1});
    }
}

UiMeshBuilder::Batch& UiMeshBuilder::BatchFor(const Rect& bounds) {
    // Goes from the newest batch to the oldest. With batch A of texture 1 followed by B of texture
    // 2, a new shape of texture 1 joins A unless it overlaps B's bounds.
    for (std::size_t i = used_; i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.texture == texture_) {
            batch.bounds = batch.bounds.Union(bounds);
            return batch;
        }
        if (batch.bounds.Overlaps(bounds)) {
            break;  // joining an earlier batch would draw this under something drawn before it
        }
    }
    if (used_ == batches_.size()) {
        batches_.emplace_back();
    }
    Batch& batch = batches_[used_++];
    batch.texture = texture_;
    batch.bounds = bounds;
    return batch;
}

void UiMeshBuilder::Clear() {
    // Clearing the vectors keeps their capacity for the next frame, while the reset lets go of the
    // textures.
    for (std::size_t i = 0; i < used_; ++i) {
        batches_[i].vertices.clear();
        batches_[i].indices.clear();
        batches_[i].texture.reset();
    }
    used_ = 0;
    texture_.reset();
    SetPlacement(glm::mat4(1.0f), 1.0f, std::nullopt);
}

void UiMeshBuilder::ClipInto(std::vector<UiVertex>& polygon, const Rect& clip, std::vector<UiVertex>& spare) {
    // Each pass reads one buffer and fills the other. Four passes are an even number, so the
    // result ends up in polygon.
    ClipAgainst(polygon, spare, 0, clip.min.x, -1.0f);
    ClipAgainst(spare, polygon, 0, clip.max.x, 1.0f);
    ClipAgainst(polygon, spare, 1, clip.min.y, -1.0f);
    ClipAgainst(spare, polygon, 1, clip.max.y, 1.0f);
}

}  // namespace engine
