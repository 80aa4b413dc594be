#include "Media/MovieFile.h"

#include "Media/MovieFrameImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Frame i is a left half of blue = i and a right half of red.
media::PixelBuffer halves(int w, int h, std::uint8_t index) {
  media::PixelBuffer f{w, h, w * 4, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = &f.bytes[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = x < w / 2 ? index : 0;
      p[2] = x < w / 2 ? 0 : 0xFF;
      p[3] = 0xFF;
    }
  return f;
}

class MovieFileTest : public ::testing::Test {
 protected:
  MovieFileTest() { fs::create_directories(dir); }
  ~MovieFileTest() override { fs::remove_all(dir); }
  fs::path dir = fs::temp_directory_path() / ("movie-test-" + std::to_string(::getpid()));
};

TEST_F(MovieFileTest, FramesComeBackInOrderAndACutFileEndsEarlyAndFailsToExport) {
  const auto path = (dir / "a.mp4").string();
  ASSERT_TRUE(media::writeMovie(path, {8, 4, 25, {}}, {halves(8, 4, 1), halves(8, 4, 2), halves(8, 4, 3)}));
  auto reader = media::MovieReader::open(path);
  ASSERT_TRUE(reader && reader->hasVideoTrack());
  EXPECT_DOUBLE_EQ(reader->minFrameDuration(), 0.04);
  for (std::uint8_t i = 1; i <= 3; ++i) EXPECT_EQ(reader->copyNextFrame()->bytes[0], i);
  EXPECT_FALSE(reader->copyNextFrame());

  const auto half = (dir / "half.mp4").string();
  ASSERT_EQ(media::exportMovieMediumQuality(path, half), media::MovieExportStatus::Completed);
  EXPECT_EQ(media::MovieReader::open(half)->info().width, 4);
  EXPECT_EQ(media::exportMovieMediumQuality(path, half), media::MovieExportStatus::Failed) << "never overwrites";

  fs::resize_file(path, fs::file_size(path) - 10);
  reader = media::MovieReader::open(path);
  ASSERT_TRUE(reader);
  EXPECT_TRUE(reader->copyNextFrame());
  EXPECT_TRUE(reader->copyNextFrame());
  EXPECT_FALSE(reader->copyNextFrame()) << "the cut last frame";
  const auto cut = (dir / "cut.mp4").string();
  EXPECT_EQ(media::exportMovieMediumQuality(path, cut), media::MovieExportStatus::Failed);
  EXPECT_FALSE(fs::exists(cut));
}

TEST_F(MovieFileTest, BytesThatAreNoMovieOpenNothing) {
  for (const std::string& bytes : {std::string(), std::string("RIFF....WAVE"), std::string("VVZMOV1\0", 8)}) {
    const auto path = (dir / "x.mp4").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(media::MovieReader::open(path));
    EXPECT_FALSE(media::movieExportPresetCompatible(path));
  }
  EXPECT_FALSE(media::MovieReader::open((dir / "missing.mp4").string()));
}

TEST(MovieFrameImage, TheTracksTransformTurnsTheFrameUpright) {
  const struct {
    media::MovieTransform t;
    media::ImageOrientation orientation;
    int width, height;
    std::uint32_t topLeft;  // 0xAARRGGBB
  } cases[] = {
      {{0, 1, -1, 0}, media::ImageOrientation::Right, 4, 8, 0xFF000009},   // blue half on top
      {{0, -1, 1, 0}, media::ImageOrientation::Left, 4, 8, 0xFFFF0000},    // red half on top
      {{1, 0, 0, 1}, media::ImageOrientation::Up, 8, 4, 0xFF000009},
      {{-1, 0, 0, -1}, media::ImageOrientation::Down, 8, 4, 0xFFFF0000},
      {{1, 1, 0, 1}, media::ImageOrientation::Up, 8, 4, 0xFF000009},       // no quarter turn: as filmed
  };
  for (const auto& k : cases) {
    EXPECT_EQ(media::orientationOfTransform(k.t), k.orientation);
    const auto image = media::imageOfPixelBuffer(halves(8, 4, 9), k.orientation);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), k.width);
    EXPECT_EQ(image->pixelHeight(), k.height);
    EXPECT_EQ(image->pixel(0, 0), k.topLeft);
  }
  EXPECT_FALSE(media::imageOfPixelBuffer({8, 4, 32, {}}, media::ImageOrientation::Up)) << "bytes missing";
}

}  // namespace
