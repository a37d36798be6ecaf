#include "snow/TuftShape.h"

#include <cstdint>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/resources/ComponentReaders.h"
#include "platform/render/Mesh.h"
#include "platform/resources/PrefabFields.h"
#include "platform/scene/Euler.h"

namespace {

// The parts' triangles gathered into one set of arrays.
struct Gathered {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;

    void Add(const engine::Mesh& part, const glm::mat4& placement, const glm::vec4& color) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
        for (std::size_t i = 0; i < part.vertices().size(); ++i) {
            vertices.push_back(glm::vec3(placement * glm::vec4(part.vertices()[i], 1.0f)));
            normals.push_back(i < part.normals().size() ? glm::normalize(normalMatrix * part.normals()[i])
                                                        : glm::vec3(0.0f, 1.0f, 0.0f));
            uvs.push_back(i < part.uvs().size() ? part.uvs()[i] : glm::vec2(0.0f));
            colors.push_back(color);
        }
        for (std::uint32_t index : part.indices()) {
            indices.push_back(first + index);
        }
    }
};

glm::mat4 Placement(engine::PrefabFields& fields) {
    glm::vec3 position(0.0f), rotation(0.0f), scale(1.0f);
    fields.Read("position", position);
    fields.Read("rotation", rotation);
    fields.Read("scale", scale);
    if (scale.x <= 0.0f || scale.y <= 0.0f || scale.z <= 0.0f) {
        fields.Error("scale", "expected three sizes above 0");  // a mirrored part would turn inside out
    }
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
    const std::size_t problemsBefore = build.errors.size();
    Gathered gathered;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string partPlace = place + "[" + std::to_string(i) + "]";
        if (!parts[i].is_object()) {
            build.Error(partPlace, "expected an object of fields");
            continue;
        }
        engine::PrefabFields fields(parts[i], partPlace, build);
        glm::vec4 color(1.0f);
        fields.Read("color", color);
        const glm::mat4 placement = Placement(fields);
        if (auto part = engine::ComponentReaders::ReadMesh(fields)) {
            gathered.Add(*part, placement, color);
        }
    }
    if (build.errors.size() != problemsBefore) {
        return nullptr;
    }
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetVertices(std::move(gathered.vertices));
    mesh->SetNormals(std::move(gathered.normals));
    mesh->SetUVs(std::move(gathered.uvs));
    mesh->SetColors(std::move(gathered.colors));
    mesh->SetIndices(std::move(gathered.indices));
    return mesh;
}
