/*
 * Turns a JSON list of parts into one mesh. For each part, TuftShape::Build reads a placement and
 * a source mesh, and Gathered::Add appends the transformed triangles to common arrays;
 * Gathered::Shown then copies out the triangles that can be seen, merging equal corners. Ground
 * height is judged after placement, so a part's position decides what gets cut. Problems collect
 * in the caller's PrefabBuild, and a new one from any part means no mesh is returned.
 */
#include "snow/TuftShape.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/resources/ComponentReaders.h"
#include "platform/render/Mesh.h"
#include "platform/resources/PrefabFields.h"
#include "platform/scene/Euler.h"
#include "snow/TuftMound.h"

namespace {

// The parts' triangles gathered into one set of arrays.
struct Gathered {
    // A corner as every array holds it (position, normal, uv, colour), so that equal corners are stored once.
    using Corner = std::array<float, 12>;

    // The four vertex arrays run in parallel: entry i of each describes the same corner, so
    // whatever appends to one must append to the others.
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;

    void Add(const engine::Mesh& part, const glm::mat4& placement, const glm::vec4& color) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale;
        // the plain matrix would tilt them. Scaling can also change their length, hence the
        // normalize below.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
        for (std::size_t i = 0; i < part.vertices().size(); ++i) {
            vertices.push_back(glm::vec3(placement * glm::vec4(part.vertices()[i], 1.0f)));
            // A part without enough normals gets straight up, and one without enough uvs gets
            // zero, which keeps the arrays the same length.
            normals.push_back(i < part.normals().size() ? glm::normalize(normalMatrix * part.normals()[i])
                                                        : glm::vec3(0.0f, 1.0f, 0.0f));
            uvs.push_back(i < part.uvs().size() ? part.uvs()[i] : glm::vec2(0.0f));
            colors.push_back(color);
        }
        for (std::uint32_t index : part.indices()) {
            // The part's indices count from its own first vertex, so they are moved past the
            // vertices already gathered. If 48 are stored, the part's index 5 becomes 53.
            indices.push_back(first + index);
        }
    }

    Corner At(std::uint32_t i) const {
        const glm::vec3& p = vertices[i];
        const glm::vec3& n = normals[i];
        const glm::vec4& c = colors[i];
        return {p.x, p.y, p.z, n.x, n.y, n.z, uvs[i].x, uvs[i].y, c.r, c.g, c.b, c.a};
    }

    // Whether triangle `corners` can show: tufts stand on the ground, which hides what is wholly below it,
    // and a sliver (the poles of a sphere) covers no pixel.
    bool Shows(const std::uint32_t* corners) const {
        // One corner above the ground is enough to keep a triangle whole: heights 0.3, -0.2 and
        // -0.2 stay uncut, while 0, -0.2 and -0.2 go.
        if (std::all_of(corners, corners + 3, [&](std::uint32_t i) { return vertices[i].y <= 0.0f; })) {
            return false;
        }
        const glm::vec3& a = vertices[corners[0]];
        constexpr float kSliver = 1e-6f;  // twice the area, in the tuft's units (it is about one across)
        // The cross product's length is twice the area. Legs of 0.002 and 0.001 at a right angle
        // give 0.000002 and stay; legs of 0.001 and 0.0005 give 0.0000005 and go.
        return glm::length(glm::cross(vertices[corners[1]] - a, vertices[corners[2]] - a)) > kSliver;
    }

    // The triangles that can show, equal corners stored once.
    Gathered Shown() const {
        Gathered kept;
        // Maps a corner to its index in the kept arrays. The match is exact over all twelve
        // floats, so corners at one place with different normals or colours stay apart and hard
        // edges survive.
        std::map<Corner, std::uint32_t> stored;
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const std::uint32_t* corners = &indices[t];
            if (!Shows(corners)) {
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t i = corners[k];
                // The size is taken before the push below, so it is the index a new corner is
                // about to get; for a corner already stored, try_emplace leaves the old index in
                // place.
                const auto [found, added] = stored.try_emplace(At(i), static_cast<std::uint32_t>(kept.vertices.size()));
                if (added) {
                    kept.vertices.push_back(vertices[i]);
                    kept.normals.push_back(normals[i]);
                    kept.uvs.push_back(uvs[i]);
                    kept.colors.push_back(colors[i]);
                }
                kept.indices.push_back(found->second);
            }
        }
        return kept;
    }
};

// A mound part ({"mesh": "mound", "size", "rounding", "segments" round each vertical edge, "rings" from
// the top to the ground}); any other part is a primitive as prefabs name it.
std::shared_ptr<engine::Mesh> ReadPart(engine::PrefabFields& fields) {
    std::string kind;
    fields.Read("mesh", kind);
    if (kind != "mound") {
        return engine::ComponentReaders::ReadMesh(fields);
    }
    glm::vec3 size(1.0f);
    float rounding = 0.25f;
    int segments = 2, rings = 2;
    fields.Read("size", size);
    fields.Read("rounding", rounding);
    fields.Read("segments", segments);
    fields.Read("rings", rings);
    constexpr int kMostSteps = 16;
    // TuftMound::Build raises low counts to 1 but sets no upper limit, so the cap on vertices is
    // kept here.
    if (segments < 1 || segments > kMostSteps || rings < 1 || rings > kMostSteps) {
        fields.Error(segments < 1 || segments > kMostSteps ? "segments" : "rings",
                     "expected 1 to " + std::to_string(kMostSteps));
        return nullptr;
    }
    return TuftMound::Build(size, rounding, segments, rings);
}

glm::mat4 Placement(engine::PrefabFields& fields) {
    glm::vec3 position(0.0f), rotation(0.0f), scale(1.0f);
    fields.Read("position", position);
    fields.Read("rotation", rotation);
    fields.Read("scale", scale);
    if (scale.x <= 0.0f || scale.y <= 0.0f || scale.z <= 0.0f) {
        fields.Error("scale", "expected three sizes above 0");  // a mirrored part would turn inside out
    }
    // Applied right to left: scale, then rotation, then position, so the scale acts along the
    // part's own axes and the position is not scaled or turned.
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(engine::Euler::ToQuat(rotation)) *
           glm::scale(glm::mat4(1.0f), scale);
}

}  // namespace

std::shared_ptr<engine::Mesh> TuftShape::Build(const nlohmann::json& parts, const std::string& place,
                                               engine::PrefabBuild& build, std::string name) {
    if (!parts.is_array() || parts.empty()) {
        build.Error(place, "expected a list of one or more parts");
        return nullptr;
    }
    // The caller may have recorded problems of its own already, so only growth from here on counts
    // as a failure of this shape.
    const std::size_t problemsBefore = build.errors.size();
    Gathered gathered;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string partPlace = place + "[" + std::to_string(i) + "]";
        if (!parts[i].is_object()) {
            build.Error(partPlace, "expected an object of fields");
            // Reading goes on after a bad part, so that one run reports the problems of the whole
            // list.
            continue;
        }
        engine::PrefabFields fields(parts[i], partPlace, build);
        glm::vec4 color(1.0f);
        fields.Read("color", color);
        const glm::mat4 placement = Placement(fields);
        if (auto part = ReadPart(fields)) {
            gathered.Add(*part, placement, color);
        }
    }
    if (build.errors.size() != problemsBefore) {
        return nullptr;
    }
    Gathered shown = gathered.Shown();
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetVertices(std::move(shown.vertices));
    mesh->SetNormals(std::move(shown.normals));
    mesh->SetUVs(std::move(shown.uvs));
    mesh->SetColors(std::move(shown.colors));
    mesh->SetIndices(std::move(shown.indices));
    return mesh;
}
