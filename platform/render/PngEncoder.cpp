/*
 * Turns RGBA pixels into PNG bytes in memory and writes such bytes to a file. The two steps meet
 * in the empty vector: Encode returns it on failure, and WriteFile refuses it before opening the
 * path, so a failed encode does not truncate an existing file.
 */
#include "platform/render/PngEncoder.h"

#include "platform/core/Log.h"

#include <fstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Platform
{

namespace
{
// The context pointer is the output vector that Encode passed in.
void Append(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<std::uint8_t> PngEncoder::Encode(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    std::vector<std::uint8_t> png;
    // The factors are widened before multiplying, so large sizes do not overflow int in this
    // check.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return png;
    if (stbi_write_png_to_func(Append, &png, width, height, 4, rgba.data(), width * 4) == 0)
        png.clear();
    return png;
}

bool PngEncoder::WriteFile(const std::string& path, const std::vector<std::uint8_t>& png)
{
    if (png.empty())
    {
        Log::Error("No image to write to " + path);
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so the test below also catches a failure at that point.
    file.close();
    if (!file)
    {
        Log::Error("Could not write image file " + path);
        return false;
    }
    return true;
}

}  // namespace Platform
