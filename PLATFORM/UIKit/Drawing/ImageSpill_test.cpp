#include "UIKit/Drawing/ImageSpill.h"

#include "UIKit/Drawing/ImageSource.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace ui;

namespace {

// A 400 x 300 picture of changing colours and a spill folder, each in a folder of the test's own;
// every decode goes through a cache of the test's own.
class SpilledPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    picture_ = (folder_.path() / "banner@2x.png").string();
    writePicture(0.2);
    imageSpill::setFolder(spill());
  }
  void TearDown() override {
    imageSpill::waitForWrites();
    imageSpill::setFolder({});
  }
  std::filesystem::path spill() const { return folder_.path() / "spill"; }
  // A gradient whose end colour is `blue` (0..1), so two pictures differ in every row.
  void writePicture(double blue) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 300);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 400, 300);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.5, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0.3, blue, 0.6);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s, picture_.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
  }
  static std::vector<std::uint8_t> pixelsOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const auto* data = cairo_image_surface_get_data(s);
    return {data, data + std::size_t(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s)};
  }
  // The picture decoded at 200 x 150 with nothing spilled or mapped.
  std::vector<std::uint8_t> decodedAfresh() {
    imageSpill::setFolder({});
    DecodedImageCache fresh;
    auto decode = fresh.decode(picture_, 200, 150);
    imageSpill::setFolder(spill());
    return decode ? pixelsOf(decode->surface.get()) : std::vector<std::uint8_t>{};
  }
  std::vector<std::filesystem::path> spilledFiles() const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(spill(), ec)) files.push_back(entry.path());
    return files;
  }
  // Decodes the picture at 200 x 150 (a 2x banner drawn at scale 1), lets the write finish and the
  // decode go; the pixels it had.
  std::vector<std::uint8_t> decodeAndLetGo(DecodedImageCache& cache) {
    auto decode = cache.decode(picture_, 200, 150);
    if (!decode) return {};
    EXPECT_FALSE(imageSpill::isMapped(decode->surface.get()));
    auto pixels = pixelsOf(decode->surface.get());
    imageSpill::waitForWrites();
    decode.reset();
    cache.clear();
    return pixels;
  }

  testsupport::TemporaryFolder folder_;
  std::string picture_;
};

TEST_F(SpilledPictures, ADecodeLetGoComesBackMappedWithTheSamePixels) {
  DecodedImageCache cache;
  const auto first = decodeAndLetGo(cache);
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(spilledFiles().size(), 1u);
  auto again = cache.decode(picture_, 200, 150);
  ASSERT_TRUE(again);
  EXPECT_TRUE(imageSpill::isMapped(again->surface.get()));
  EXPECT_EQ(pixelsOf(again->surface.get()), first);
  EXPECT_EQ(first, decodedAfresh());
  // The cache counts a mapped decode as any other: the budget still decides when it goes.
  EXPECT_EQ(cache.bytesHeld(), first.size());
}

TEST_F(SpilledPictures, AFileThatNoLongerMatchesItsPictureIsDecodedAgainInstead) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& file)> damage;
  };
  const Case cases[] = {
      {"the picture was replaced",
       [this](const std::filesystem::path&) {
         std::filesystem::remove(picture_);  // a new file: another inode and time, whatever the clock
         writePicture(0.9);
       }},
      {"the file was cut short",
       [](const std::filesystem::path& file) {
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
       }},
      {"the file's header was damaged",
       [](const std::filesystem::path& file) {
         std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(9);
         f.put('\x7f');
       }},
      {"the file is empty", [](const std::filesystem::path& file) { std::ofstream{file}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    imageSpill::waitForWrites();  // the last case's decode is being written aside
    std::filesystem::remove_all(spill());
    writePicture(0.2);
    DecodedImageCache cache;
    decodeAndLetGo(cache);
    const auto files = spilledFiles();
    ASSERT_EQ(files.size(), 1u);
    c.damage(files.front());
    auto again = cache.decode(picture_, 200, 150);
    ASSERT_TRUE(again);
    EXPECT_FALSE(imageSpill::isMapped(again->surface.get()));
    EXPECT_EQ(pixelsOf(again->surface.get()), decodedAfresh());
  }
}

TEST_F(SpilledPictures, SmallDecodesAndDecodesWithoutAFolderAreNotWritten) {
  DecodedImageCache cache;
  ASSERT_TRUE(cache.decode(picture_, 40, 30));  // an icon's few KB decode again cheaper than a mapping
  imageSpill::waitForWrites();
  EXPECT_TRUE(spilledFiles().empty());
  imageSpill::setFolder({});
  ASSERT_TRUE(cache.decode(picture_, 200, 150));
  imageSpill::waitForWrites();
  EXPECT_TRUE(spilledFiles().empty());
}

TEST_F(SpilledPictures, PastTheBudgetADecodeThatComesBackMappedGoesBeforeAnOlderOneThatWouldBeDecodedAgain) {
  DecodedImageCache cache;
  auto icon = cache.decode(picture_, 40, 30);  // drawn first: the least recently drawn
  auto banner = cache.decode(picture_, 200, 150);
  ASSERT_TRUE(icon && banner);
  imageSpill::waitForWrites();
  const std::size_t iconBytes = icon->bytes;
  auto* const iconKept = icon.get();
  icon.reset();
  banner.reset();
  cache.setByteBudget(iconBytes + 1000);  // room for the icon or nothing else
  EXPECT_EQ(cache.bytesHeld(), iconBytes);
  EXPECT_EQ(cache.decode(picture_, 40, 30).get(), iconKept);  // kept, not decoded again
  auto back = cache.decode(picture_, 200, 150);
  ASSERT_TRUE(back);
  EXPECT_TRUE(imageSpill::isMapped(back->surface.get()));
}

TEST_F(SpilledPictures, APictureKeptAsBytesComesBackMappedForTheSameBytesOnly) {
  std::ifstream file(picture_, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());
  DecodedImageCache cache;
  const auto decoded = [&](const std::vector<std::uint8_t>& b, DecodeSize how) {
    auto source = ImageSource::fromBytes(b, 1, how);  // fetched again: a source of its own
    return source ? cache.decode(source->primary(), 200, 150) : nullptr;
  };
  auto first = decoded(bytes, DecodeSize::Variant);
  ASSERT_TRUE(first);
  EXPECT_FALSE(imageSpill::isMapped(first->surface.get()));
  const auto pixels = pixelsOf(first->surface.get());
  imageSpill::waitForWrites();
  first.reset();
  cache.clear();
  auto again = decoded(bytes, DecodeSize::Variant);
  ASSERT_TRUE(again);
  EXPECT_TRUE(imageSpill::isMapped(again->surface.get()));
  EXPECT_EQ(pixelsOf(again->surface.get()), pixels);
  again.reset();
  cache.clear();
  // Other bytes, or the same decoded another way, are decoded.
  writePicture(0.9);
  std::ifstream other(picture_, std::ios::binary);
  const std::vector<std::uint8_t> otherBytes{std::istreambuf_iterator<char>(other), std::istreambuf_iterator<char>()};
  auto changed = decoded(otherBytes, DecodeSize::Variant);
  ASSERT_TRUE(changed);
  EXPECT_FALSE(imageSpill::isMapped(changed->surface.get()));
  EXPECT_EQ(pixelsOf(changed->surface.get()), decodedAfresh());
  auto drawn = decoded(bytes, DecodeSize::Drawn);
  ASSERT_TRUE(drawn);
  EXPECT_FALSE(imageSpill::isMapped(drawn->surface.get()));
}

TEST(ImageSpillFolder, FilesWrittenLongestAgoGoUntilTheRestFitTheLimit) {
  testsupport::TemporaryFolder folder;
  const auto now = std::filesystem::file_time_type::clock::now();
  const char* names[] = {"a.pixels", "b.pixels", "c.pixels", "d.pixels"};
  for (int i = 0; i < 4; ++i) {
    const auto path = folder.path() / names[i];
    std::ofstream(path) << std::string(1000, 'x');
    std::filesystem::last_write_time(path, now - std::chrono::hours(4 - i));  // "a" oldest
  }
  imageSpill::trimFolder(folder.path(), 2500);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"c.pixels", "d.pixels"}));
  imageSpill::trimFolder(folder.path() / "none", 0);  // a folder not made yet is nothing to trim
}

}  // namespace
