/*
 * Renders a camera into an off-screen target, reads the pixels back as RGB and hands them on as a
 * file or a texture. SaveScreenshot and CaptureScreenTexture both go through Capture, which makes
 * the target on first use, refills screenShot and lets the modifiers listeners edit it.
 * SaveScreenshot encodes on the calling thread, so only the disk write can move to the background.
 * CaptureScreenTexture converts the same pixels to the texture layout and refills one kept
 * texture.
 */
#include "util/ScreenRecorder.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <stb/stb_image_write.h>

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

namespace {

// The stb writers may hand over the encoded file in several pieces; `context` is the vector given
// to the stbi_write call, and appending keeps the pieces in order.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// The hidden object comes back however the capture ends, a throwing write included.
class HiddenWhileCapturing {
public:
    explicit HiddenWhileCapturing(engine::GameObject* object) : object_(object) {
        if (object_) {
            object_->SetActive(false);
        }
    }
    ~HiddenWhileCapturing() {
        if (object_) {
            object_->SetActive(true);
        }
    }
    // A copy's destructor would switch the object back on while the capture still runs.
    HiddenWhileCapturing(const HiddenWhileCapturing&) = delete;
    HiddenWhileCapturing& operator=(const HiddenWhileCapturing&) = delete;

private:
    engine::GameObject* object_;
};

// Textures store the bottom row first and carry alpha; captures are RGB with the top row first.
std::vector<std::uint8_t> ToTexturePixels(const engine::CapturedImage& image) {
    // Filling with 255 makes every pixel opaque up front; the loop then writes just the three
    // colour bytes.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    for (int y = 0; y < image.height; ++y) {
        // With a height of 4, texture row 0 comes from image row 3 and texture row 3 from image
        // row 0.
        const std::uint8_t* from = image.rgb.data() + static_cast<std::size_t>(image.height - 1 - y) * image.width * 3;
        std::uint8_t* to = rgba.data() + static_cast<std::size_t>(y) * image.width * 4;
        for (int x = 0; x < image.width; ++x) {
            std::memcpy(to + x * 4, from + x * 3, 3);
        }
    }
    return rgba;
}

}  // namespace

bool ScreenRecorder::RenderToImage(engine::Camera& camera, const std::shared_ptr<engine::RenderTarget>& target,
                                   engine::CapturedImage& image, std::string& error) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!renderer) {
        error = "no renderer is running";
        return false;
    }
    // The camera's own target is put back after a failed read too, which is why the result waits
    // in `read`; otherwise the camera would go on drawing off-screen.
    const std::shared_ptr<engine::RenderTarget> normal = camera.targetTexture();
    camera.SetTargetTexture(target);
    renderer->RenderCamera(camera);
    const bool read = renderer->ReadPixels(*target, image, error);
    camera.SetTargetTexture(normal);
    return read;
}

bool ScreenRecorder::Capture() {
    if (!camera) {
        engine::Log::Error("ScreenRecorder on \"" + gameObject().name() + "\": no camera to capture");
        return false;
    }
    if (!renderTexture) {
        // Made once: a later change of resolution has no effect.
        rect = {0, 0, resolution.x, resolution.y};
        // A negative antialiasing becomes 1 sample; 0 and above are passed on as they are.
        renderTexture = std::make_shared<engine::RenderTarget>(resolution.x, resolution.y,
                                                               antialiasing >= 0 ? antialiasing : 1);
        screenShot = {renderTexture->width(), renderTexture->height(), {}};
    }
    std::string error;
    if (!RenderToImage(*camera, renderTexture, screenShot, error)) {
        engine::Log::Error("ScreenRecorder on \"" + gameObject().name() + "\": capture failed: " + error);
        return false;
    }
    // Listeners get the member itself, so their edits reach the encoders and the texture alike.
    modifiers.Invoke(screenShot);
    return true;
}

bool ScreenRecorder::SaveScreenshot(const std::string& filename, bool async) {
    // Must stand before Capture, which does the drawing. The object stays hidden until this method
    // returns, so through the encoding and a synchronous write as well.
    const HiddenWhileCapturing hidden(objectToHide);
    if (!Capture()) {
        return false;
    }
    // Encoding before the write starts gives a background thread bytes of its own; the next
    // capture may then overwrite screenShot while the file is still being written.
    std::vector<std::uint8_t> header = EncodeHeader(format, rect);
    std::vector<std::uint8_t> data = EncodeData(format, screenShot);
    if (async) {
        WriteDataAsync(filename, std::move(header), std::move(data));
    } else {
        WriteData(filename, std::move(header), std::move(data));
    }
    return true;
}

std::shared_ptr<engine::Texture> ScreenRecorder::CaptureScreenTexture() {
    if (!Capture()) {
        return nullptr;
    }
    std::vector<std::uint8_t> pixels = ToTexturePixels(screenShot);
    std::string error;
    // Later captures refill the existing texture, so whoever holds the pointer sees the new
    // picture. When that fails the texture is dropped, null is returned, and the next call creates
    // a new one.
    if (!screenTexture_) {
        screenTexture_ = engine::Texture::FromPixels(screenShot.width, screenShot.height, std::move(pixels), error);
    } else if (!screenTexture_->SetPixels(std::move(pixels), error)) {
        screenTexture_.reset();
    }
    if (!screenTexture_) {
        engine::Log::Error("ScreenRecorder on \"" + gameObject().name() + "\": " + error);
    }
    return screenTexture_;
}

// PPM alone needs a header: a rect of 1080 by 1920 gives "P6", "1080 1920" and "255" on a line
// each, 17 bytes. JPG and PNG carry their size inside the encoded data, while a RAW file holds
// bare pixels whose size the reader must know.
std::vector<std::uint8_t> ScreenRecorder::EncodeHeader(Format format, const glm::ivec4& rect) {
    if (format == Format::RAW || format == Format::JPG || format == Format::PNG) {
        return {};
    }
    const std::string header = "P6\n" + std::to_string(rect.z) + " " + std::to_string(rect.w) + "\n255\n";
    return {header.begin(), header.end()};
}

std::vector<std::uint8_t> ScreenRecorder::EncodeData(Format format, const engine::CapturedImage& image) {
    std::vector<std::uint8_t> out;
    // Rows are packed without padding: 1080 pixels take 3240 bytes.
    const int stride = image.width * 3;
    // The encoders only read the pixels.
    void* pixels = const_cast<std::uint8_t*>(image.rgb.data());
    if (format == Format::PNG) {
        stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, 3, pixels, stride);
    } else if (format == Format::JPG) {
        stbi_write_jpg_to_func(AppendBytes, &out, image.width, image.height, 3, pixels, JPG_QUALITY);
    } else {
        // RAW and PPM share the plain pixels and differ in the header alone.
        out = image.rgb;
    }
    return out;
}

void ScreenRecorder::WriteData(const std::string& filename, std::vector<std::uint8_t> fileHeader,
                               std::vector<std::uint8_t> fileData) {
    // Cleared so that an old error from some earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    std::ofstream file(filename, std::ios::binary | std::ios::trunc);
    if (file) {
        file.write(reinterpret_cast<const char*>(fileHeader.data()), static_cast<std::streamsize>(fileHeader.size()));
        file.write(reinterpret_cast<const char*>(fileData.data()), static_cast<std::streamsize>(fileData.size()));
        // Closing flushes what is still buffered, so a full disk may show up only here. The stream
        // is therefore tested after the close, and that one test also catches a file that did not
        // open.
        file.close();
    }
    if (!file) {
        // Read before the message is built, since the string work may change errno.
        const int reason = errno;
        throw std::runtime_error("ScreenRecorder: cannot write " + filename + ": " +
                                 (reason != 0 ? std::generic_category().message(reason) : "the write failed"));
    }
}

void ScreenRecorder::WriteDataAsync(const std::string& filename, std::vector<std::uint8_t> fileHeader,
                                    std::vector<std::uint8_t> fileData) {
    // The lambda owns copies of everything it needs because it can outlive the caller's arguments;
    // `mutable` lets it move the captured buffers on.
    auto write = [filename, header = std::move(fileHeader), data = std::move(fileData)]() mutable {
        // An exception that left a thread's function would end the whole program through
        // std::terminate.
        try {
            WriteData(filename, std::move(header), std::move(data));
        } catch (const std::exception& e) {
            // Nobody waits for the write; the log is where the failure shows.
            engine::Log::Error(e.what());
        }
    };
#ifdef __EMSCRIPTEN__
    write();  // the web build has no threads
#else
    std::thread(std::move(write)).detach();
#endif
}

void ScreenRecorder::RemapReferences(const engine::ObjectMap& map) {
    objectToHide = map.Remap(objectToHide);
    camera = map.Remap(camera);
}
