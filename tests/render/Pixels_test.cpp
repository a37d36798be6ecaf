/*
 * Renders small scenes off screen and checks the colours that come back, pixel by pixel. A test
 * puts boxes or quads in front of an orthographic camera, renders through Capture or
 * RenderFrameInto, and looks up points of the returned image. Where a point is not obvious, the
 * camera's own WorldToScreenPoint turns a world position into the pixel to read, so placement on
 * the CPU and drawing on the GPU are checked against each other. Objects, materials, instanced
 * draws and shader globals have to be in place before the capture that should show them.
 */
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "GlRenderFixture.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldCurve.h"

namespace {

using engine::RenderMode;

class Pixels : public rendertest::GlRenderFixture {};

// The view is 10 units over 64 pixels, so the 4-unit box is 25.6 pixels wide and covers about 655
// of them. The allowance of 128 takes in the rounding of its edges to whole pixels: 25 x 25 is 625
// and 26 x 26 is 676.
TEST_F(Pixels, ABoxUnderAnOrthographicCameraFillsItsPlaceAndTheBackgroundShowsAround) {
    auto& camera = TopDown(5.0f);  // 10 x 10 units over 64 x 64 pixels
    Box({0, 0, 0}, {4, 1, 4}, Unlit({1, 0, 0, 1}));
    const auto image = Capture(camera);
    ASSERT_EQ(image.width, 64);
    EXPECT_EQ(Pixel(image, 32, 32), glm::ivec3(255, 0, 0));
    EXPECT_EQ(Pixel(image, 2, 2), Rgb(kSky));
    // 4 of 10 units: about 40% of the width, centred.
    EXPECT_NEAR(Count(image, {255, 0, 0}), 0.16 * 64 * 64, 64 * 2);
}

TEST_F(Pixels, ScreenTopIsWorldForwardAndRightIsRight) {
    auto& camera = TopDown(5.0f);
    // Two colours on two axes tell a mirrored picture from a turned one. At 3 units out a box
    // centre lands at (3 + 5) / 10 * 64 = 51.2, hence the bound of 50 below; a flipped axis would
    // give 12.8.
    Box({3, 0, 0}, {1, 1, 1}, Unlit({1, 0, 0, 1}));
    Box({0, 0, 3}, {1, 1, 1}, Unlit({0, 1, 0, 1}));
    const auto image = Capture(camera);
    const glm::vec3 right = camera.WorldToScreenPoint({3, 0, 0});
    const glm::vec3 up = camera.WorldToScreenPoint({0, 0, 3});
    EXPECT_GT(right.x, 50.0f);
    EXPECT_GT(up.y, 50.0f);
    // The projected y goes to Pixel unchanged, so both count rows from the bottom of the image.
    EXPECT_EQ(Pixel(image, static_cast<int>(right.x), static_cast<int>(right.y)), glm::ivec3(255, 0, 0));
    EXPECT_EQ(Pixel(image, static_cast<int>(up.x), static_cast<int>(up.y)), glm::ivec3(0, 255, 0));
}

TEST_F(Pixels, LitSnowReadsAsSnowWithSunlitTopsBrighterThanItsFlatShadedSides) {
    // Looking down at 45 degrees from -z, the camera sees two faces of the cube: the top at y = 1
    // and the front at z = -1. The points sampled below lie on those two planes.
    auto& camera = CameraAt({0, 10, -10}, {45, 0, 0}, 3.0f);
    auto snow = engine::Material::Create("snow");
    Box({0, 0, 0}, {2, 2, 2}, snow);
    const auto image = Capture(camera);
    const glm::vec3 top = camera.WorldToScreenPoint({0, 1, 0.2f});
    const glm::vec3 front = camera.WorldToScreenPoint({0, -0.2f, -1});
    const glm::ivec3 topColor = Pixel(image, static_cast<int>(top.x), static_cast<int>(top.y));
    const glm::ivec3 frontColor = Pixel(image, static_cast<int>(front.x), static_cast<int>(front.y));
    // The darkest channel is tested, so a bright but tinted top fails as well.
    EXPECT_GE(glm::min(topColor.r, glm::min(topColor.g, topColor.b)), 235) << "white on top";
    EXPECT_LT(frontColor.r, topColor.r - 20) << "shaded sides";
    EXPECT_GT(frontColor.r, 120) << "but soft";
    EXPECT_GE(frontColor.b, frontColor.r) << "cool shadows";
    // One flat colour per face.
    const glm::vec3 otherFront = camera.WorldToScreenPoint({0.5f, 0.5f, -1});
    // The second point is higher up and to the right on the same z = -1 face. With one normal for
    // the face both get the same light, and the 1 is left for rounding.
    EXPECT_TRUE(Near(frontColor, Pixel(image, static_cast<int>(otherFront.x), static_cast<int>(otherFront.y)), 1));
}

TEST_F(Pixels, InstancedQuadsCoverTheAreaTheyAreLaidOutOn) {
    auto& camera = TopDown(5.0f);
    const auto tile = engine::MeshFactory::Plane(0.5f, 0.5f);
    const auto white = Unlit({1, 1, 1, 1});
    std::vector<glm::mat4> matrices;
    for (int x = 0; x < 10; ++x) {
        for (int z = 0; z < 10; ++z) {
            // A 10 x 10 grid with 1 unit spacing over x, z in [-5, 5): a quarter of each cell covered.
            matrices.push_back(glm::translate(glm::mat4(1.0f), glm::vec3(x - 4.5f, 0.0f, z - 4.5f)));
        }
    }
    // Queued before Capture, since the frame rendered there is the one that draws it and fills the
    // stats read below.
    engine::Graphics::DrawMeshInstanced(tile, white, matrices.data(), static_cast<int>(matrices.size()));
    const auto image = Capture(camera);
    EXPECT_EQ(renderer->stats().instancedDrawCalls, 1);
    EXPECT_EQ(renderer->stats().instances, 100);
    // A quarter of 4096 pixels is 1024. A quad is 3.2 pixels wide and so covers 3 or 4 pixels a
    // side, which over 100 quads needs the wider allowance.
    EXPECT_NEAR(Count(image, {255, 255, 255}), 0.25 * 64 * 64, 64 * 3);
    // Index 5 gives 5 - 4.5 = 0.5, so this is the middle of a quad reaching from 0.25 to 0.75. The
    // origin, read next, is where four cells meet, 0.25 from the nearest quads.
    const glm::vec3 cell = camera.WorldToScreenPoint({0.5f, 0.0f, 0.5f});
    EXPECT_EQ(Pixel(image, static_cast<int>(cell.x), static_cast<int>(cell.y)), glm::ivec3(255));
    const glm::vec3 gap = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Pixel(image, static_cast<int>(gap.x), static_cast<int>(gap.y)), Rgb(kSky));
}

TEST_F(Pixels, TheWorldCurveMovesFarVerticesDownWhereTheCpuBendPutsThem) {
    auto& camera = CameraAt({0, 20, -20}, {45, 0, 0}, 10.0f);  // looks at the origin
    Box({0, 0, 8}, {1, 1, 1}, Unlit({1, 0, 0, 1}));
    Box({0, 0, 0}, {1, 1, 1}, Unlit({0, 1, 0, 1}));
    const glm::vec3 far(0, 0, 8);
    const glm::vec3 flatAt = camera.WorldToScreenPoint(far);
    // Taken before the curve is set, as proof that the red box is visible at its unbent place;
    // without it the sky found there later would mean little.
    auto flat = Capture(camera);
    EXPECT_EQ(Pixel(flat, static_cast<int>(flatAt.x), static_cast<int>(flatAt.y)), glm::ivec3(255, 0, 0));

    engine::Shader::SetGlobalFloat(engine::Shader::kWorldCurveStart, 5.0f);
    engine::Shader::SetGlobalFloat(engine::Shader::kWorldCurveStrength, 0.5f);
    // ForCamera is given only the camera, so start and strength come from the globals set just
    // above. The point is 8 units from the view centre, 3 past the start, and drops 0.5 * 3 * 3 =
    // 4.5.
    const glm::vec3 bent = engine::WorldCurve::ForCamera(camera).Apply(far);
    EXPECT_NEAR(bent.y, -4.5f, 1e-3f);
    const glm::vec3 bentAt = camera.WorldToScreenPoint(bent);
    // Seen at 45 degrees, the drop of 4.5 moves the box about 3.2 units down the picture, while it
    // reaches only about 0.7 from its centre. Its old and new places therefore do not overlap, and
    // the two checks below cannot both pass by accident.
    ASSERT_LT(bentAt.y, flatAt.y - 8.0f) << "far things sink down the screen";
    const auto curved = Capture(camera);
    EXPECT_EQ(Pixel(curved, static_cast<int>(bentAt.x), static_cast<int>(bentAt.y)), glm::ivec3(255, 0, 0));
    EXPECT_EQ(Pixel(curved, static_cast<int>(flatAt.x), static_cast<int>(flatAt.y)), Rgb(kSky));
    // The origin is nearer than the curve's start, so it must not drop at all.
    const glm::vec3 nearAt = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_EQ(Pixel(curved, static_cast<int>(nearAt.x), static_cast<int>(nearAt.y)), glm::ivec3(0, 255, 0))
        << "the view centre stays put";
}

// Bent by the world curve, a ground piece's top no longer lies in one plane; its light must still change
// smoothly, with no crease between its triangles, and two overlapping ground pieces must look like one.
TEST_F(Pixels, BentGroundIsLitAsOneSmoothSurfaceWithoutTheCreasesOfItsTriangles) {
    // 24 units over 160 pixels is about 6.7 pixels a unit, so the 0.1 steps in x below move less
    // than a pixel and do not skip over a thin crease.
    auto& camera = CameraAt({0, 20, -20}, {45, 0, 0}, 12.0f, {160, 160});
    auto ground = engine::Material::Create("ground", {0.6f, 0.6f, 0.6f, 1.0f});
    // Flat shading is the case in which triangles could show, so the test would prove little if
    // this material stopped using it.
    ASSERT_TRUE(ground->flatShading);
    // Sized as content sizes its ground pieces: in the mesh, not by scaling a unit cube.
    for (const auto& [at, size] : {std::pair<glm::vec3, glm::vec3>{{0, -0.5f, 0}, {40, 1, 40}}, {{6, -0.5f, -4}, {22, 1, 14}}}) {
        // Both tops lie at y = 0. The smaller piece spans x from -5 to 17 and z from -11 to 3, so
        // the sampled rows up to z = 2 cross its edge at x = -5.
        auto& piece = scene.CreateObject("ground");
        piece.transform().SetPosition(at);
        piece.AddComponent<engine::MeshRenderer>(engine::MeshFactory::Box(size), ground);
    }
    engine::Shader::SetGlobalFloat(engine::Shader::kWorldCurveStart, 4.0f);
    engine::Shader::SetGlobalFloat(engine::Shader::kWorldCurveStrength, 0.02f);
    const engine::WorldCurve curve = engine::WorldCurve::ForCamera(camera);
    const auto image = Capture(camera);
    int worst = 0;
    for (float z = -10.0f; z <= 10.0f; z += 2.0f) {
        // A negative colour marks the start of a row. It keeps the first pixel from being compared
        // with the end of the row before, which lies 20 units away.
        glm::ivec3 previous(-1);
        for (float x = -10.0f; x <= 10.0f; x += 0.1f) {
            const glm::vec3 at = camera.WorldToScreenPoint(curve.Apply({x, 0, z}));
            // The bent point has to fall inside the image before its pixel is read.
            ASSERT_TRUE(at.x >= 0 && at.x < 160 && at.y >= 0 && at.y < 160) << x << " " << z;
            const glm::ivec3 color = Pixel(image, static_cast<int>(at.x), static_cast<int>(at.y));
            if (previous.x >= 0) {
                const glm::ivec3 step = glm::abs(color - previous);
                worst = std::max(worst, std::max(step.r, std::max(step.g, step.b)));
            }
            previous = color;
        }
    }
    EXPECT_LE(worst, 2) << "a jump in the ground's light marks a crease or a piece's edge";
}

// A super-sized screenshot: the screen's camera and the UI overlay both land in the larger target, each
// scaled up as a whole, and the camera then draws on the screen again.
TEST_F(Pixels, AFrameDrawnIntoALargerTargetHoldsTheSceneAndTheOverlayScaledUp) {
    const glm::ivec2 screen(engine::Device::ScreenWidth(), engine::Device::ScreenHeight());
    // Built by hand because CameraAt gives its camera a target texture, and this test needs one
    // that draws on the screen.
    auto& eye = scene.CreateObject("screen camera");
    eye.transform().SetPosition({0, 20, 0});
    eye.transform().SetEulerAngles({90, 0, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = kSky;
    Box({0, 0, 0}, {1, 1, 1}, Unlit({0, 1, 0, 1}));
    const auto quad = engine::MeshFactory::Quad(1.0f, 1.0f);
    const auto red = Unlit({1, 0, 0, 1});
    const glm::vec2 half = glm::vec2(screen) * 0.5f;
    // The quad is centred on a quarter of the screen's size and scaled to half of it, so it runs
    // from (0, 0) to the screen's middle. The lambda holds quad, red and half by reference, so
    // they must outlive any frame that draws this overlay.
    renderer->AddOverlay(0, [&](engine::OverlayContext& overlay) {  // the screen's bottom-left quarter
        overlay.DrawMesh(*quad, *red, glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(half * 0.5f, 0.0f)),
                                                 glm::vec3(half, 1.0f)));
    });
    const auto target = std::make_shared<engine::RenderTarget>(screen.x * 2, screen.y * 2);
    renderer->RenderFrameInto(target);
    engine::CapturedImage image;
    std::string error;
    ASSERT_TRUE(renderer->ReadPixels(*target, image, error)) << error;
    ASSERT_EQ(image.width, screen.x * 2);
    // In the doubled target the overlay should end at (screen.x, screen.y). This point is its
    // middle, the next is 2 pixels inside its corner, and the one after is 4 pixels outside, on
    // the part of the green box that the overlay leaves uncovered.
    EXPECT_EQ(Pixel(image, screen.x / 2, screen.y / 2), glm::ivec3(255, 0, 0)) << "the UI, twice as large";
    EXPECT_EQ(Pixel(image, screen.x - 2, screen.y - 2), glm::ivec3(255, 0, 0));
    EXPECT_EQ(Pixel(image, screen.x + 4, screen.y + 4), glm::ivec3(0, 255, 0)) << "the scene beside it";
    EXPECT_EQ(Pixel(image, screen.x * 2 - 3, screen.y * 2 - 3), Rgb(kSky));
    EXPECT_EQ(camera.targetTexture(), nullptr) << "the camera draws on the screen again";
}

TEST_F(Pixels, TransparentSurfacesBlendOverWhatIsBehindThemWhateverTheOrderTheyWereAddedIn) {
    auto& camera = TopDown(5.0f);
    // Drawn in the order added, this box would blend with the sky instead of the red below it.
    // Blended last it gives half of blue and half of red, (128, 0, 128).
    Box({0, 2, 0}, {2, 0.1f, 2}, Unlit({0, 0, 1, 0.5f}, RenderMode::Transparent));  // added first, nearer
    Box({0, 0, 0}, {6, 0.1f, 6}, Unlit({1, 0, 0, 1}));
    Box({2.5f, 2, 2.5f}, {1, 0.1f, 1}, Unlit({1, 1, 1, 0.25f}, RenderMode::Transparent));
    const auto image = Capture(camera);
    EXPECT_TRUE(Near(Pixel(image, 32, 32), {128, 0, 128}, 2)) << "half blue over red";
    // Looking straight down without perspective, height does not move a point on the screen, so y
    // = 0 finds the white box at y = 2. A quarter of white over red leaves red at 255 and lifts
    // the others to 0.25 * 255 = 64.
    const glm::vec3 corner = camera.WorldToScreenPoint({2.5f, 0, 2.5f});
    EXPECT_TRUE(Near(Pixel(image, static_cast<int>(corner.x), static_cast<int>(corner.y)), {255, 64, 64}, 2));
}

TEST_F(Pixels, AMultisampledTargetReadsBackResolved) {
    // The sides differ so that swapped width and height would show. The last argument asks for 4
    // samples a pixel.
    auto& camera = CameraAt({0, 20, 0}, {90, 0, 0}, 5.0f, {48, 80}, 4);
    Box({0, 0, 0}, {2, 1, 2}, Unlit({0, 1, 0, 1}));
    const auto image = Capture(camera);
    EXPECT_EQ(image.width, 48);
    EXPECT_EQ(image.height, 80);
    EXPECT_EQ(Pixel(image, 24, 40), glm::ivec3(0, 255, 0));
    EXPECT_EQ(Pixel(image, 1, 78), Rgb(kSky));
}

TEST_F(Pixels, ACameraTargetShowsOnAMaterialAsATexture) {
    // The 100 units between the two setups keep each camera from seeing the other's box.
    auto& preview = CameraAt({100, 20, 0}, {90, 0, 0}, 5.0f, {32, 32});
    Box({100, 0, 0}, {20, 1, 20}, Unlit({1, 1, 0, 1}));  // the preview sees only yellow
    auto& camera = TopDown(5.0f);
    auto screen = Unlit({1, 1, 1, 1});
    screen->SetMainTexture(preview.targetTexture()->texture());
    Box({0, 0, 0}, {4, 1, 4}, screen);
    // Only the main camera is passed in, so yellow here also shows that the preview's target was
    // filled before the box sampled it.
    const auto image = Capture(camera);
    EXPECT_EQ(Pixel(image, 32, 32), glm::ivec3(255, 255, 0));
}

// Materials needing different parts of the shader, in one frame from one camera: each lands in its place
// with its own colour, so each part's program has the camera's view and does its material's work.
TEST_F(Pixels, MaterialsOfDifferentFeaturesInOneFrameEachShowTheirOwnColourInTheirPlace) {
    // All four texels are alike, so neither filtering nor texture coordinates can change the
    // colour seen.
    const auto plain = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return std::make_shared<engine::Texture>(2, 2, std::vector<std::uint8_t>{r, g, b, 255, r, g, b, 255, r, g, b,
                                                                               255, r, g, b, 255});
    };
    auto red = Unlit({1, 0, 0, 1});
    auto textured = Unlit({1, 1, 1, 1});
    textured->SetMainTexture(plain(0, 255, 0));
    auto mixed = Unlit({1, 1, 1, 1});
    mixed->SetMainTexture(plain(0, 255, 0));
    mixed->SetTexture(engine::Material::kSecondTexture, plain(0, 0, 255));
    mixed->SetFloat(engine::Material::kRatio, 0.5f);
    // Has a second texture but sets no ratio, and must still show the main texture alone.
    auto unmixed = Unlit({1, 1, 1, 1});
    unmixed->SetMainTexture(plain(0, 255, 0));
    unmixed->SetTexture(engine::Material::kSecondTexture, plain(0, 0, 255));
    auto overlaid = Unlit({1, 0, 0, 1});
    overlaid->SetColor(engine::Material::kColorOverlay, {0, 0, 1, 0.5f});
    auto lit = engine::Material::Create("snow");
    const std::pair<std::shared_ptr<engine::Material>, glm::ivec3> cases[] = {
        {red, {255, 0, 0}},     {textured, {0, 255, 0}},   {mixed, {0, 128, 128}},
        {unmixed, {0, 255, 0}}, {overlaid, {128, 0, 128}}, {lit, {255, 255, 255}},
    };
    // Six boxes 2 units apart, each 1.5 wide, span -5.75 to 5.75 and just fit the 12 units in
    // view, with gaps of 0.5 between them.
    auto& camera = TopDown(6.0f);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Box({-5.0f + 2.0f * static_cast<float>(i), 0, 0}, {1.5f, 1, 1.5f}, cases[i].first);
    }
    const auto image = Capture(camera);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const glm::vec3 at = camera.WorldToScreenPoint({-5.0f + 2.0f * static_cast<float>(i), 0.5f, 0});
        const glm::ivec3 seen = Pixel(image, static_cast<int>(at.x), static_cast<int>(at.y));
        // The allowance of 12 leaves room for the lit box to fall a little short of pure white,
        // yet is far below the 127 that a missing mix or overlay would cost.
        EXPECT_TRUE(Near(seen, cases[i].second, 12)) << "box " << i << " shows " << seen.r << ", " << seen.g << ", "
                                                     << seen.b;
    }
}

}  // namespace
