#include "UIKit/Drawing/JpegDecode.h"

#include "UIKit/Drawing/PixbufSurface.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

struct JpegKind {
  const char* name;
  int width, height;
  bool grey;
  int chromaSampling;  // 2 for 4:2:0, 1 for 4:4:4
  bool progressive;
};

// A JPEG of busy colours (edges and gradients, where upsampling and smoothing would show).
void writeTestJpeg(const std::string& path, const JpegKind& kind) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(file);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = JDIMENSION(kind.width);
  info.image_height = JDIMENSION(kind.height);
  info.input_components = kind.grey ? 1 : 3;
  info.in_color_space = kind.grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 80, TRUE);
  if (!kind.grey) info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = kind.chromaSampling;
  if (kind.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(std::size_t(kind.width) * std::size_t(info.input_components));
  for (int y = 0; y < kind.height; ++y) {
    for (int x = 0; x < kind.width; ++x) {
      const int r = (x * 255) / kind.width, g = ((x / 3 + y / 2) % 2) * 200 + 20, b = (y * 255) / kind.height;
      if (kind.grey) row[std::size_t(x)] = JSAMPLE((r + g + b) / 3);
      else {
        row[std::size_t(x) * 3] = JSAMPLE(r);
        row[std::size_t(x) * 3 + 1] = JSAMPLE(g);
        row[std::size_t(x) * 3 + 2] = JSAMPLE(b);
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

// gdk-pixbuf's own load of the whole file, as the cache kept it before.
std::shared_ptr<cairo_surface_t> jpegLoadedByPixbuf(const std::string& path) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), nullptr);
  if (!pixbuf) return nullptr;
  auto surface = ui::surfaceFromPixbuf(pixbuf);
  g_object_unref(pixbuf);
  return surface;
}

void expectSameJpegPixels(cairo_surface_t* got, cairo_surface_t* want) {
  ASSERT_EQ(cairo_image_surface_get_width(got), cairo_image_surface_get_width(want));
  ASSERT_EQ(cairo_image_surface_get_height(got), cairo_image_surface_get_height(want));
  const int width = cairo_image_surface_get_width(got), height = cairo_image_surface_get_height(got);
  for (int y = 0; y < height; ++y) {
    const auto* a = cairo_image_surface_get_data(got) + std::size_t(y) * std::size_t(cairo_image_surface_get_stride(got));
    const auto* b = cairo_image_surface_get_data(want) + std::size_t(y) * std::size_t(cairo_image_surface_get_stride(want));
    ASSERT_EQ(std::memcmp(a, b, std::size_t(width) * 4), 0) << "row " << y;
  }
}

class JpegFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vuvuz-jpeg-XXXXXX";
    dir_ = ::mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(JpegFiles, DecodedStraightIntoTheSurfaceTheyGiveThePixelsOfGdkPixbufsLoad) {
  const JpegKind kinds[] = {
      {"colour, 4:2:0, odd sides", 37, 21, false, 2, false},
      {"colour, 4:4:4", 40, 24, false, 1, false},
      {"colour, progressive", 33, 50, false, 2, true},
      {"grey", 29, 17, true, 1, false},
  };
  for (const JpegKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const std::string path = (dir_ / "picture.jpg").string();
    writeTestJpeg(path, kind);
    const auto want = jpegLoadedByPixbuf(path);
    ASSERT_TRUE(want);
    const auto got = ui::decodeJpegWhole(path, kind.width, kind.height);
    ASSERT_TRUE(got);
    expectSameJpegPixels(got.get(), want.get());
  }
  // A guide page as the app ships it.
  const char* resources = std::getenv("VUVUZ_RESOURCES");
  ASSERT_TRUE(resources) << "VUVUZ_RESOURCES names the bundle folder (ctest sets it)";
  const std::string page = std::string(resources) + "/trade-2688-1.jpg";
  const auto want = jpegLoadedByPixbuf(page);
  ASSERT_TRUE(want);
  const auto got = ui::decodeJpegWhole(page, cairo_image_surface_get_width(want.get()),
                                       cairo_image_surface_get_height(want.get()));
  ASSERT_TRUE(got);
  expectSameJpegPixels(got.get(), want.get());
}

TEST_F(JpegFiles, WhatItDoesNotDecodeItLeavesToTheWholeLoad) {
  const std::string jpeg = (dir_ / "picture.jpg").string();
  writeTestJpeg(jpeg, {"colour", 20, 10, false, 2, false});
  const std::string png = (dir_ / "picture.png").string(), damaged = (dir_ / "damaged.jpg").string();
  {
    std::ofstream out(png, std::ios::binary);
    out << "\x89PNG\r\n\x1a\n";
  }
  {
    std::ofstream out(damaged, std::ios::binary);
    out << "\xFF\xD8\xFF\xE0 this is no JPEG after its first marker";
  }
  struct Case {
    const char* why;
    std::string path;
    int width, height;
  };
  for (const Case& c : {Case{"another size (a scaled load)", jpeg, 10, 5}, Case{"not a JPEG", png, 20, 10},
                        Case{"a damaged header", damaged, 20, 10}, Case{"no file", (dir_ / "none.jpg").string(), 20, 10},
                        Case{"no size", jpeg, 0, 0}}) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(ui::decodeJpegWhole(c.path, c.width, c.height));
  }
}

}  // namespace
