// PNG output: pixels survive encoding, files are written whole or not at all.
#include "platform/render/png_writer.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

// Four bytes per pixel, rows one after another. Red grows with x and green with y, so a flipped or
// transposed picture would not compare equal.
std::vector<uint8_t> gradient(int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 255 / w);
      p[1] = static_cast<uint8_t>(y * 255 / h);
      p[2] = 77;
      p[3] = 255;
    }
  return px;
}

TEST(PngWriter, PixelsComeBackUnchangedTopRowFirst) {
  const int w = 37, h = 21;
  const auto px = gradient(w, h);
  const std::string png = platform::EncodePng(px, w, h);
  ASSERT_FALSE(png.empty());
  // A PNG signature starts with a non-text byte, and the three letters follow it.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  int dw = 0, dh = 0, n = 0;
  // Asking for 4 channels makes the decoded buffer match the layout of px, whatever the file
  // stores. The buffer belongs to the decoder's allocator, hence stbi_image_free below.
  uint8_t* back = stbi_load_from_memory(reinterpret_cast<const uint8_t*>(png.data()),
                                        static_cast<int>(png.size()), &dw, &dh, &n, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(dw, w);
  EXPECT_EQ(dh, h);
  EXPECT_TRUE(std::equal(px.begin(), px.end(), back));
  stbi_image_free(back);
}

TEST(PngWriter, RefusesTooFewPixelsAndEmptySizes) {
  // A 4 x 4 picture needs 64 bytes, so 10 are too few.
  EXPECT_TRUE(platform::EncodePng(std::vector<uint8_t>(10), 4, 4).empty());
  EXPECT_TRUE(platform::EncodePng({}, 0, 0).empty());
}

TEST(PngWriter, WritesTheFileOrSaysWhyNot) {
  testing_support::TempDir dir;
  const std::string path = dir.file("shot.png");
  EXPECT_TRUE(platform::WritePng(path, gradient(8, 8), 8, 8));
  EXPECT_TRUE(platform::FileExists(path));
  std::string why;
  // The missing folders are not created for the caller. The reason goes to the last argument,
  // which the successful call above leaves out.
  EXPECT_FALSE(platform::WritePng(dir.file("no/such/dir/shot.png"), gradient(8, 8), 8, 8, &why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
