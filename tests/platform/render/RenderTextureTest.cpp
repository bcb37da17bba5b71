/*
 * Checks the pixel buffer behind offscreen drawing: its size limits, bounds checks, raw read-back
 * and PNG output. The fixture paints a small 8 by 4 picture with two distinct halves, and the
 * tests read it through ReadPixels, EncodePng and WritePng. Encoded data is decoded again with
 * stb_image, a separate decoder, and compared byte for byte with the read-back.
 */
#include "platform/render/RenderTexture.h"

#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace Platform
{
namespace
{

const std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

TEST(RenderTexture, StartsTransparentAndRejectsBadSizes)
{
    RenderTexture texture(3, 2);
    // (2, 1) is the last valid pixel of a 3 by 2 texture, while x = 3 is the first one past the
    // edge.
    EXPECT_EQ(texture.PixelAt(2, 1), (Color32{0, 0, 0, 0}));
    EXPECT_THROW(texture.PixelAt(3, 0), std::out_of_range);
    EXPECT_THROW(texture.PixelAt(0, -1), std::out_of_range);
    EXPECT_THROW(RenderTexture(0, 10), std::invalid_argument);
    EXPECT_THROW(RenderTexture(10, RenderTexture::MaxSide + 1), std::invalid_argument);
    EXPECT_NE(RenderTexture(1, 1).Id(), texture.Id());
}

class RenderTexturePng : public ::testing::Test
{
protected:
    RenderTexturePng()
    {
        // Left half red, right half translucent green, so channel order and alpha both show.
        device.BeginFrame();
        device.Clear(Color::Clear());
        device.FillRect({0, 0, 4, 4}, {1, 0, 0, 1});
        device.FillRect({4, 0, 4, 4}, {0, 1, 0, 0.5f});
        device.EndFrame();
    }

    FontLibrary fonts;
    OffscreenDevice device{fonts, 8, 4};
};

TEST_F(RenderTexturePng, ReadsBackRgbaRowsTopDown)
{
    std::vector<std::uint8_t> rgba;
    device.Target().ReadPixels(rgba);
    ASSERT_EQ(rgba.size(), 8u * 4u * 4u);
    const std::uint8_t* left = &rgba[0];
    // Picks the last pixel: row 3 of 8 pixels, plus column 7, times 4 bytes is offset 124 of 128.
    // Rows in reverse order or padding between them would show up in the size or here.
    const std::uint8_t* right = &rgba[(3 * 8 + 7) * 4];
    EXPECT_EQ((std::vector<int>{left[0], left[1], left[2], left[3]}), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(right[0], 0);
    // The bound is loose enough to accept green either scaled by its alpha or left at full
    // strength. Alpha itself must be close to 0.5 * 255.
    EXPECT_GT(right[1], 100);
    EXPECT_NEAR(right[3], 128, 2);
}

TEST_F(RenderTexturePng, EncodesAPngThatDecodesToTheSamePixels)
{
    const std::vector<std::uint8_t> png = device.Target().EncodePng();
    ASSERT_GT(png.size(), sizeof(PngSignature));
    EXPECT_TRUE(std::equal(std::begin(PngSignature), std::end(PngSignature), png.begin()));

    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes the decoder return RGBA whatever the file stores, so the result
    // lines up with ReadPixels. The buffer belongs to stb_image and must be released with
    // stbi_image_free.
    stbi_uc* decoded = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    std::vector<std::uint8_t> expected;
    device.Target().ReadPixels(expected);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 4);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), decoded));
    stbi_image_free(decoded);
}

TEST_F(RenderTexturePng, WritesTheFileOrReportsWhyNot)
{
    const std::string path = ::testing::TempDir() + "render_texture_test.png";
    ASSERT_TRUE(device.Target().WritePng(path));
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GE(bytes.size(), sizeof(PngSignature));
    // The file is read as char, which may be signed, so bytes of 0x80 and above have to be cast
    // back before comparing.
    EXPECT_TRUE(std::equal(std::begin(PngSignature), std::end(PngSignature), bytes.begin(),
                           [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
    std::remove(path.c_str());

    // The capture must exist before the failing call to catch its message. The folder was not
    // created, so opening the file fails and WritePng returns false instead of throwing.
    LogCapture capture;
    EXPECT_FALSE(device.Target().WritePng(::testing::TempDir() + "no/such/folder/shot.png"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not write image file " + ::testing::TempDir() +
                                                      "no/such/folder/shot.png"));
}

}  // namespace
}  // namespace Platform
