/*
 * Combines three placed copies of one triangle into a single mesh and checks positions, counts
 * and, above all, the side each face shows after mirroring.
 */
#include "platform/render/MeshCombiner.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

// The face normal as the renderer sees it: cross(b - a, c - a).
glm::vec3 FaceNormal(const engine::Mesh& mesh, std::size_t triangle) {
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    const glm::vec3 a = v[i[triangle * 3]], b = v[i[triangle * 3 + 1]], c = v[i[triangle * 3 + 2]];
    return glm::normalize(glm::cross(b - a, c - a));
}

// The winding gives cross((0,1,0), (1,0,0)), so the face looks along -Z.
engine::Mesh Triangle() {
    engine::Mesh mesh("triangle");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetIndices({0, 1, 2});
    return mesh;
}

TEST(MeshCombinerTest, PartsArePlacedByTheirMatricesAndMirroredOnesKeepFacingOut) {
    const engine::Mesh part = Triangle();
    const glm::vec3 facing = FaceNormal(part, 0);
    engine::MeshCombiner combiner;
    // With no parts added there is no mesh, not an empty one.
    EXPECT_EQ(combiner.Build("none"), nullptr);
    combiner.Add(part, glm::translate(glm::mat4(1.0f), {5, 0, 0}));
    combiner.Add(part, glm::scale(glm::mat4(1.0f), {1, 1, -1}));  // mirrored: the face itself does not turn
    combiner.Add(part, glm::scale(glm::mat4(1.0f), {-1, 1, 1}));  // mirrored across x: it turns with the mirror
    const auto mesh = combiner.Build("body");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 9);
    EXPECT_EQ(mesh->triangleCount(), 3);
    // Parts keep the order in which they were added: corner (1,0,0) of the first moves by 5.
    EXPECT_EQ(mesh->vertices()[2], glm::vec3(6, 0, 0));
    EXPECT_NEAR(glm::dot(FaceNormal(*mesh, 0), facing), 1.0f, 1e-5f);
    // The corners lie at z = 0 and do not move, so only a reversed index order can turn the normal
    // to +Z.
    EXPECT_NEAR(glm::dot(FaceNormal(*mesh, 1), glm::vec3(facing.x, facing.y, -facing.z)), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(FaceNormal(*mesh, 2), glm::vec3(-facing.x, facing.y, facing.z)), 1.0f, 1e-5f);
    EXPECT_EQ(mesh->colors().size(), 9u) << "parts without colours are white";
    std::string error;
    EXPECT_TRUE(mesh->Validate(error)) << error;
}

}  // namespace
