/*
 * Checks generated meshes by their geometry rather than by stored vertex lists. One parameterised
 * test runs over a table of shapes and tests each triangle's normals, winding and direction, then
 * the bounds of the whole mesh. Separate tests cover how boxes are cut into cells, also for
 * extreme sizes, and how Mesh reports inconsistent arrays and counts its changes.
 */
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "platform/render/MeshFactory.h"

namespace {

using engine::Mesh;
using engine::MeshFactory;

// One row of the table. The mesh is made by a function, so it is built inside the running test and
// not while the table is set up.
struct Primitive {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 size;     // expected bounds
    glm::vec3 inside;   // a point every face looks away from
};

class Primitives : public ::testing::TestWithParam<Primitive> {};

// Flat shading: each triangle's three normals are its face normal, unit length, agreeing with the
// winding (front faces wind so that cross(b - a, c - a) is the normal) and pointing out of the solid.
TEST_P(Primitives, AreFlatShadedWithOutwardNormalsAndTheirSize) {
    const Primitive& p = GetParam();
    const auto mesh = p.make();
    std::string error;
    // Comes first and stops the test on failure, because the loop below uses the indices without
    // any bounds check of its own.
    ASSERT_TRUE(mesh->Validate(error)) << error;
    ASSERT_GT(mesh->triangleCount(), 0);
    ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
    ASSERT_EQ(mesh->uvs().size(), mesh->vertices().size());
    for (int t = 0; t < mesh->triangleCount(); ++t) {
        const auto& v = mesh->vertices();
        const auto& i = mesh->indices();
        const glm::vec3 a = v[i[3 * t]], b = v[i[3 * t + 1]], c = v[i[3 * t + 2]];
        // A triangle without area would give a NaN normal here, which fails the comparison with
        // the stored normals.
        const glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 n = mesh->normals()[i[3 * t + k]];
            ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f) << p.name << " triangle " << t;
            ASSERT_TRUE(glm::all(glm::epsilonEqual(n, face, 1e-4f))) << p.name << " triangle " << t;
        }
        // Positive when the face looks away from the inside point. For the top of the 2 x 1 x 3
        // box the centroid is 0.5 above the centre, so the product is 0.5.
        ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f - p.inside), 0.0f) << p.name << " triangle " << t;
    }
    EXPECT_TRUE(glm::all(glm::epsilonEqual(mesh->bounds().size(), p.size, 1e-4f)))
        << p.name << " bounds " << mesh->bounds().size().x << " " << mesh->bounds().size().y << " "
        << mesh->bounds().size().z;
    EXPECT_TRUE(glm::all(glm::epsilonEqual(mesh->bounds().center, glm::vec3(0.0f), 1e-4f))) << p.name;
}

// The fully rounded box asks for a radius of 5 on a side of 1, and must still keep its size. Plane
// and quad enclose nothing, so their inside point just fixes the side they face: the plane looks
// up, away from a point below it, and the quad looks towards -Z.
INSTANTIATE_TEST_SUITE_P(
    All, Primitives,
    ::testing::Values(
        Primitive{"box", [] { return MeshFactory::Box({2, 1, 3}); }, {2, 1, 3}, {0, 0, 0}},
        Primitive{"rounded box", [] { return MeshFactory::RoundedBox({2, 1, 3}, 0.25f, 3); }, {2, 1, 3}, {0, 0, 0}},
        Primitive{"fully rounded box", [] { return MeshFactory::RoundedBox({1, 1, 1}, 5.0f, 2); }, {1, 1, 1},
                  {0, 0, 0}},
        Primitive{"cylinder", [] { return MeshFactory::Cylinder(0.5f, 2.0f, 8); }, {1, 2, 1}, {0, 0, 0}},
        Primitive{"cone", [] { return MeshFactory::Cone(0.5f, 1.0f, 8); }, {1, 1, 1}, {0, -0.25f, 0}},
        Primitive{"sphere", [] { return MeshFactory::Sphere(1.0f, 12, 6); }, {2, 2, 2}, {0, 0, 0}},
        Primitive{"plane", [] { return MeshFactory::Plane(4.0f, 2.0f); }, {4, 0, 2}, {0, -1, 0}},
        Primitive{"quad", [] { return MeshFactory::Quad(1.0f, 2.0f); }, {1, 2, 0}, {0, 0, 1}}),
    [](const ::testing::TestParamInfo<Primitive>& param) {
        // GoogleTest does not allow spaces in test names, so "rounded box" becomes "rounded_box".
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Long faces are cut into cells; a size no content has (huge, infinite, not a number) must still give a
// bounded mesh instead of an overflowing cell count.
TEST(MeshFactoryBox, LongFacesAreCutIntoABoundedNumberOfCells) {
    EXPECT_EQ(MeshFactory::Box({2, 1, 3})->triangleCount(), 12);
    // The four long faces have 10 cells each and the two ends one each. That makes 42 cells of two
    // triangles, 84 in all.
    EXPECT_EQ(MeshFactory::Box({20, 1, 1})->triangleCount(), 2 * (2 * 10 + 2 * 10 + 2));
    const float huge[] = {1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (float size : huge) {
        const auto mesh = MeshFactory::Box({size, 1, 1});
        EXPECT_GE(mesh->triangleCount(), 12) << size;  // every face has its cells
        // The bound allows 256 cells on each of the four long faces plus the two ends, or 2052
        // triangles.
        EXPECT_LE(mesh->triangleCount(), 2 * (4 * 256 + 2)) << size;
    }
}

TEST(Mesh, ValidateNamesMismatchedArraysAndIndicesPastTheEnd) {
    Mesh mesh("broken");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Three vertices allow indices 0 to 2, so 3 is the first one past the end.
    mesh.SetIndices({0, 1, 3});
    std::string error;
    EXPECT_FALSE(mesh.Validate(error));
    EXPECT_NE(error.find("index 3"), std::string::npos) << error;
    mesh.SetIndices({0, 1, 2});
    // The indices are valid again, so this failure comes from having one colour for three
    // vertices.
    mesh.SetColors({{1, 1, 1, 1}});
    EXPECT_FALSE(mesh.Validate(error));
    EXPECT_NE(error.find("broken"), std::string::npos) << error;
    const auto before = mesh.version();
    // Colours are optional: an empty array is valid, while a partly filled one is not. Clearing
    // them is a change too and must raise the version.
    mesh.SetColors({});
    EXPECT_TRUE(mesh.Validate(error));
    EXPECT_GT(mesh.version(), before);
}

}  // namespace
