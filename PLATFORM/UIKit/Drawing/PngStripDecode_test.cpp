#include "UIKit/Drawing/PngStripDecode.h"

#include "UIKit/Drawing/PixbufSurface.h"
#include "tests/support/BuildPaths.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path shipped(const char* name) { return std::filesystem::path(testsupport::sourceDir()) / "RESOURCES" / name; }

// What the whole-picture load gives: gdk-pixbuf's decode at that size.
std::shared_ptr<cairo_surface_t> wholeLoad(const std::string& path, int width, int height) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file_at_scale(path.c_str(), width, height, FALSE, nullptr);
  if (!pixbuf) return nullptr;
  auto surface = ui::surfaceFromPixbuf(pixbuf);
  g_object_unref(pixbuf);
  return surface;
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return false;
  for (int y = 0; y < h; ++y)
    if (std::memcmp(cairo_image_surface_get_data(a) + std::size_t(y) * cairo_image_surface_get_stride(a),
                    cairo_image_surface_get_data(b) + std::size_t(y) * cairo_image_surface_get_stride(b),
                    std::size_t(w) * 4) != 0)
      return false;
  return true;
}

// Shipped pictures of both kinds (RGBA and RGB), tall and odd-sized, at their own size and at the
// sizes @3x pictures are drawn at two and at one pixel per point.
TEST(PngStripDecode, GivesTheWholeLoadsPixelsAtEverySizePicturesAreDrawnAt) {
  struct Case {
    const char* file;
    int width, height;  // of the file
  } cases[] = {
      {"icon_trade_unlogin_bg_1@3x.png", 1125, 1260},
      {"icon_account_none_bg@3x.png", 1077, 633},
      {"AU@3x.png", 0, 0},
      {"deal_add_icon@3x.png", 0, 0},
  };
  for (const auto& c : cases) {
    const std::string path = shipped(c.file).string();
    int width = c.width, height = c.height;
    if (width == 0) {
      ASSERT_TRUE(gdk_pixbuf_get_file_info(path.c_str(), &width, &height)) << c.file;
    }
    for (double shrink : {1.0, 2.0 / 3, 1.0 / 3}) {
      const int w = std::max(1, int(std::lround(width * shrink))), h = std::max(1, int(std::lround(height * shrink)));
      SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(w) + "x" + std::to_string(h));
      const auto strips = ui::decodePngInStrips(path, w, h);
      const auto whole = wholeLoad(path, w, h);
      ASSERT_TRUE(whole);
      // Thirds of a height that three divides line up in strips of whole rows.
      ASSERT_TRUE(strips || height % 3 != 0);
      if (strips) {
        EXPECT_TRUE(samePixels(strips.get(), whole.get()));
      }
    }
  }
}

TEST(PngStripDecode, FilesItCannotReadAreDeclinedNotCrashedOn) {
  const auto folder = std::filesystem::temp_directory_path() / ("vuvuz-strip-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ifstream in(shipped("icon_account_none_bg@3x.png"), std::ios::binary);
  const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(png.size(), 1000u);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"text.png", "not a picture"},
      {"cut.png", png.substr(0, png.size() / 2)},  // rows end early
      {"header.png", png.substr(0, 40)},
      {"empty.png", ""},
  };
  for (const auto& c : cases) {
    const auto path = folder / c.name;
    std::ofstream(path, std::ios::binary) << c.bytes;
    EXPECT_FALSE(ui::decodePngInStrips(path.string(), 718, 422)) << c.name;
    EXPECT_FALSE(ui::decodePngInStrips(path.string(), 1077, 633)) << c.name;
  }
  EXPECT_FALSE(ui::decodePngInStrips((folder / "missing.png").string(), 10, 10));
  std::filesystem::remove_all(folder);
}

}  // namespace
