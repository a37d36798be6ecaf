#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/render/FrameStats.h"
#include "platform/render/GlContext.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/OverlayContext.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

namespace {

using engine::GameObject;
using engine::Image;

constexpr glm::ivec2 kScreen{360, 640};  // a third of a pixel per canvas unit
constexpr glm::vec4 kPanel{0.1f, 0.2f, 0.5f, 1.0f};
constexpr glm::vec4 kButton{1.0f, 0.55f, 0.1f, 1.0f};
constexpr glm::vec4 kTimer{0.1f, 0.8f, 0.2f, 1.0f};
constexpr glm::vec4 kPages[] = {{0.9f, 0.1f, 0.1f, 1.0f}, {0.95f, 0.9f, 0.1f, 1.0f}, {0.8f, 0.1f, 0.8f, 1.0f}};

// A menu panel with a sliced button and its label (latin and Chinese), a radial timer and a masked
// strip of three pages scrolled by half a page, drawn by the real GL backend into an off-screen target.
class UiCanvasRender : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(context.Create(error)) << error;
        backend = std::make_unique<engine::GlRenderBackend>();
        ASSERT_TRUE(backend->ok());
        engine::Device::SetWindowSize(kScreen.x, kScreen.y);
        scene.Activate();
        Build();
    }
    void TearDown() override { engine::Device::Reset(); }

    GameObject& Element(GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
        GameObject& o = parent.CreateChild(name);
        o.AddComponent<engine::RectTransform>().Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), at, size);
        return o;
    }
    Image& Picture(GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color,
                   std::shared_ptr<engine::Sprite> sprite = nullptr) {
        auto& image = Element(parent, name, at, size).AddComponent<Image>();
        image.color = color;
        image.sprite = std::move(sprite);
        return image;
    }

    void Build() {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        GameObject& panel = Picture(canvas, "Panel", {0, 0}, {1080, 1920}, kPanel).gameObject();

        Image& button = Picture(panel, "Button", {0, 600}, {900, 240}, kButton, engine::Sprite::RoundedRect({96, 96}, 40));
        button.type = engine::ImageType::Sliced;
        auto& label = Element(button.gameObject(), "Label", {0, 0}, {860, 200}).AddComponent<engine::Text>();
        label.text = "PLAY \xE5\x85\xB3\xE5\x8D\xA1";  // 关卡
        label.fontSize = 120;
        label.alignment = engine::TextAnchor::MiddleCenter;

        Image& timer = Picture(panel, "Timer", {0, 0}, {450, 450}, kTimer, engine::Sprite::Circle(128));
        timer.type = engine::ImageType::Filled;
        timer.fillMethod = engine::FillMethod::Radial360;
        timer.fillOrigin = 2;  // from the top, clockwise: the first quarter is the top-right one
        timer.SetFillAmount(0.25f);

        GameObject& view = Element(panel, "View", {0, -600}, {600, 300});
        view.AddComponent<engine::RectMask>();
        GameObject& content = Element(view, "Content", {0, 0}, {600, 300});
        content.GetComponent<engine::RectTransform>()->Set({0, 0}, {0, 1}, {0, 0.5f}, {-300, 0}, {1800, 0});
        content.AddComponent<engine::HorizontalLayoutGroup>().childAlignment = engine::TextAnchor::MiddleLeft;
        for (const glm::vec4& color : kPages) {
            Picture(content, "Page", {0, 0}, {600, 300}, color);
        }
    }

    engine::CapturedImage Draw() {
        engine::RenderTarget target(kScreen.x, kScreen.y);
        engine::ViewConstants view;
        view.projection = glm::orthoLH_NO(0.0f, float(kScreen.x), 0.0f, float(kScreen.y), -1.0f, 1.0f);
        backend->BeginPass({&target, kScreen, engine::CameraClear::SolidColor, glm::vec4(0, 0, 0, 1), false}, view);
        engine::OverlayContext overlay(*backend, stats, kScreen);
        ui.Draw(overlay);
        backend->EndPass();
        engine::CapturedImage image;
        std::string error;
        EXPECT_TRUE(backend->ReadPixels(target, image, error)) << error;
        return image;
    }
    // The pixel at a canvas point (canvas units from the bottom-left corner).
    static glm::ivec3 At(const engine::CapturedImage& image, glm::vec2 canvasPoint) {
        const glm::ivec2 p(canvasPoint / 3.0f);
        const std::size_t i = (static_cast<std::size_t>(image.height - 1 - p.y) * image.width + p.x) * 3;
        return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
    }
    static bool Near(glm::ivec3 got, glm::vec4 want) {
        const glm::ivec3 w(glm::round(glm::vec3(want) * 255.0f));
        return glm::all(glm::lessThanEqual(glm::abs(got - w), glm::ivec3(4)));
    }
    // How many pixels of a canvas rectangle are near white (the label's ink).
    static int WhiteIn(const engine::CapturedImage& image, glm::vec2 min, glm::vec2 max) {
        int n = 0;
        for (float y = min.y; y < max.y; y += 3.0f) {
            for (float x = min.x; x < max.x; x += 3.0f) {
                const glm::ivec3 p = At(image, {x, y});
                n += p.r > 230 && p.g > 230 && p.b > 230 ? 1 : 0;
            }
        }
        return n;
    }

    engine::GlContext context;
    std::unique_ptr<engine::GlRenderBackend> backend;
    engine::Scene scene{"ui"};
    engine::UiRenderer ui;
    engine::FrameStats stats;
};

TEST_F(UiCanvasRender, PanelButtonLabelTimerAndMaskedPagesShowWhereTheyShould) {
    const engine::CapturedImage image = Draw();
    std::string error;
    const std::string shot = ::testing::TempDir() + "ui_canvas.png";
    engine::ScreenCapture::WritePng(image, shot, error);
    SCOPED_TRACE("picture: " + shot);

    EXPECT_TRUE(Near(At(image, {60, 1800}), kPanel)) << "panel";
    // The button spans x 90..990, y 1440..1680; its rounded corners show the panel.
    EXPECT_TRUE(Near(At(image, {110, 1560}), kButton)) << "button body near its left edge";
    EXPECT_TRUE(Near(At(image, {92, 1442}), kPanel)) << "a rounded corner is cut off";
    EXPECT_TRUE(Near(At(image, {100, 1500}), kButton)) << "the sliced edge keeps full colour down its side";
    // The label is centred; the latin word sits left of the middle, the Chinese word right of it.
    const int latin = WhiteIn(image, {150, 1460}, {540, 1660});
    const int chinese = WhiteIn(image, {560, 1460}, {950, 1660});
    EXPECT_GT(latin, 100);
    if (engine::Font::Default()->HasGlyph(U'\u5173')) {
        EXPECT_GT(chinese, 100) << "the CJK face draws the Chinese key";
    }
    // The quarter timer fills the top-right quarter of its circle only.
    EXPECT_TRUE(Near(At(image, {640, 1060}), kTimer)) << "top-right quarter";
    EXPECT_TRUE(Near(At(image, {440, 1060}), kPanel)) << "top-left quarter is empty";
    EXPECT_TRUE(Near(At(image, {640, 860}), kPanel)) << "bottom-right quarter is empty";
    // The view spans x 240..840: half of page 0, then half of page 1; beyond it nothing of the strip.
    EXPECT_TRUE(Near(At(image, {300, 360}), kPages[0]));
    EXPECT_TRUE(Near(At(image, {780, 360}), kPages[1]));
    EXPECT_TRUE(Near(At(image, {900, 360}), kPanel)) << "the mask hides the rest of page 1";
    EXPECT_TRUE(Near(At(image, {540, 540}), kPanel)) << "and everything above the view";
    EXPECT_EQ(stats.drawCalls, 1) << "atlas shapes, glyphs and plain colours share one texture page";
}

}  // namespace
