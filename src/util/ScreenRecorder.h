#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/events/Event.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class GameObject;
class RenderTarget;
class Texture;
}  // namespace engine

// A development capture tool: renders a camera into an off-screen picture of a fixed size and returns it
// or writes it to a file, optionally on a background thread so frame sequences do not stall the game.
// Pixels are 8-bit RGB, top row first, as the platform reads them back.
class ScreenRecorder : public engine::Behaviour<ScreenRecorder> {
public:
    enum class Format { RAW = 0, JPG = 1, PNG = 2, PPM = 3 };

    // The platform encoder's usual JPEG quality.
    static constexpr int JPG_QUALITY = 75;

    glm::ivec2 resolution{1080, 1920};
    engine::GameObject* objectToHide = nullptr;  // switched off while SaveScreenshot captures
    Format format = Format::PPM;
    engine::Camera* camera = nullptr;
    int antialiasing = -1;  // sample count of the off-screen target; negative keeps the platform's default
    // Called with each captured picture before it is used, so listeners can change pixels.
    engine::Event<engine::CapturedImage&> modifiers;
    glm::ivec4 rect{0};  // x, y, width, height read back; set on the first capture
    std::shared_ptr<engine::RenderTarget> renderTexture;
    engine::CapturedImage screenShot;

    // Captures and writes one file. A failed synchronous write throws std::runtime_error naming the file;
    // a failed background write is logged. False (logged) when nothing could be captured.
    bool SaveScreenshot(const std::string& filename, bool async);
    // Captures and returns the picture as a texture; the same texture every time, overwritten by the next
    // capture. Null (logged) when nothing could be captured.
    std::shared_ptr<engine::Texture> CaptureScreenTexture();

    // The file's header and data for a format; any value but RAW, JPG and PNG is PPM.
    static std::vector<std::uint8_t> EncodeHeader(Format format, const glm::ivec4& rect);
    static std::vector<std::uint8_t> EncodeData(Format format, const engine::CapturedImage& image);
    // Creates or overwrites the file with the header (if any) and then the data; throws std::runtime_error
    // naming the file when it cannot be written.
    static void WriteData(const std::string& filename, std::vector<std::uint8_t> fileHeader,
                          std::vector<std::uint8_t> fileData);
    // WriteData on a thread of its own; returns at once. The thread owns the bytes it is given.
    static void WriteDataAsync(const std::string& filename, std::vector<std::uint8_t> fileHeader,
                               std::vector<std::uint8_t> fileData);
    // Draws `camera` into `target` now and reads it back; false with `error` when that is not possible.
    static bool RenderToImage(engine::Camera& camera, const std::shared_ptr<engine::RenderTarget>& target,
                              engine::CapturedImage& image, std::string& error);

    void RemapReferences(const engine::ObjectMap& map) override;

private:
    bool Capture();

    std::shared_ptr<engine::Texture> screenTexture_;
};
