#include "UIKit/Drawing/JpegRowEncode.h"

#include "UIKit/Drawing/PngStripEncode.h"
#include "support/TestImages.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace {

// An opaque picture as PNG without alpha (as screenshots are written): left half red, right blue.
std::vector<uint8_t> opaqueRgbPng(int width, int height) {
  return ui::encodePngInStrips(width, height, [width](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, width / 2.0, 1e4);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, width / 2.0, 0, width, 1e4);
    cairo_fill(cr);
  });
}

std::vector<uint8_t> cutShort(std::vector<uint8_t> bytes) {
  bytes.resize(bytes.size() * 2 / 3);
  return bytes;
}

// What the row-by-row encode gives is what gdk-pixbuf's save of the whole decode gives (so the server
// gets the bytes it always got); the kinds it cannot read row by row, and damaged bytes, are left to
// the whole decode.
TEST(JpegRowEncode, WritesTheWholeDecodesBytesOrLeavesThePictureToIt) {
  const auto photo = testsupport::quartersJpeg(96, 64);
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool byRows;
  } cases[] = {
      {"a photo", photo, true},
      {"a camera photo tagged upright", testsupport::withOrientationTag(photo, 1), true},
      {"a PNG with clear and translucent pixels", testsupport::translucentGradient()->pngData(), true},
      {"an opaque PNG without alpha", opaqueRgbPng(50, 30), true},
      {"a camera photo turned a quarter", testsupport::withOrientationTag(photo), false},
      {"a camera photo turned half round", testsupport::withOrientationTag(photo, 3), false},
      {"a photo cut short", cutShort(photo), false},
      {"a PNG cut short", cutShort(opaqueRgbPng(200, 300)), false},
      {"no picture", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.empty());
    const auto rows = ui::jpegFromEncodedRows(c.bytes, 70);
    ASSERT_EQ(rows.has_value(), c.byRows);
    if (!rows) continue;
    const auto whole = ui::Image::fromData(c.bytes);
    ASSERT_TRUE(whole);
    EXPECT_EQ(*rows, *ui::jpegRepresentation(*whole, 0.7));
    const auto back = ui::Image::fromData(std::vector<uint8_t>(rows->begin(), rows->end()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixelWidth(), whole->pixelWidth());
    EXPECT_EQ(back->pixelHeight(), whole->pixelHeight());
  }
}

TEST(JpegRowEncode, KeepsTheQualityAsked) {
  const auto photo = testsupport::quartersJpeg(96, 64);
  const auto whole = ui::Image::fromData(photo);
  ASSERT_TRUE(whole);
  for (const int quality : {1, 35, 100}) {
    SCOPED_TRACE(quality);
    const auto rows = ui::jpegFromEncodedRows(photo, quality);
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, *ui::jpegRepresentation(*whole, quality / 100.0));
  }
}

}  // namespace
