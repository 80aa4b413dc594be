#include "UIKit/Drawing/EncodedImage.h"

#include <gtest/gtest.h>

#include <cairo.h>

using namespace ui;

TEST(EncodedImage, KeepsEveryPixelScaleAndCapsAsBytes) {
  // Opaque, half-transparent and clear pixels: the premultiplied round trip must not shift them.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 6, 4);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgba(cr, 0.2, 0.6, 0.9, 1);
  cairo_rectangle(cr, 0, 0, 3, 4);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0.9, 0.1, 0.3, 0.37);
  cairo_rectangle(cr, 3, 0, 2, 4);
  cairo_fill(cr);
  cairo_destroy(cr);
  auto original = Image::fromSurface(surface, 2)->resizableWithCapInsets({1, 1, 0, 0}, ImageResizingMode::Tile)
                      ->withRenderingMode(ImageRenderingMode::AlwaysTemplate);
  cairo_surface_destroy(surface);

  auto kept = encodedCopy(original);
  ASSERT_TRUE(kept);
  ASSERT_TRUE(kept->encodedBytes());
  EXPECT_EQ(kept->scale(), 2);
  EXPECT_EQ(kept->capInsets(), original->capInsets());
  EXPECT_EQ(kept->resizingMode(), ImageResizingMode::Tile);
  EXPECT_EQ(kept->renderingMode(), ImageRenderingMode::AlwaysTemplate);
  ASSERT_EQ(kept->pixelWidth(), 6);
  ASSERT_EQ(kept->pixelHeight(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(kept->pixel(x, y), original->pixel(x, y)) << x << "," << y;

  EXPECT_EQ(encodedCopy(kept), kept) << "a picture already kept as bytes is not encoded again";
  EXPECT_FALSE(encodedCopy(nullptr));
}
