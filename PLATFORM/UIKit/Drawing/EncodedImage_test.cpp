#include "UIKit/Drawing/EncodedImage.h"

#include "UIKit/Drawing/ImageSource.h"

#include <gtest/gtest.h>

#include <cairo.h>

using namespace ui;

TEST(KeptImage, KeepsEveryPixelScaleAndCapsAndDecodesOnlyWhenAsked) {
  // Opaque, half-transparent and clear pixels: the premultiplied round trip must not shift them.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 400);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgba(cr, 0.2, 0.6, 0.9, 1);
  cairo_rectangle(cr, 0, 0, 300, 400);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0.9, 0.1, 0.3, 0.37);
  cairo_rectangle(cr, 300, 0, 200, 400);
  cairo_fill(cr);
  cairo_destroy(cr);
  auto original = Image::fromSurface(surface, 2)->resizableWithCapInsets({1, 1, 0, 0}, ImageResizingMode::Tile)
                      ->withRenderingMode(ImageRenderingMode::AlwaysTemplate);
  cairo_surface_destroy(surface);

  auto& cache = DecodedImageCache::shared();
  const std::size_t held = cache.bytesHeld();
  const KeptImage kept(original);
  EXPECT_EQ(cache.bytesHeld(), held) << "kept as bytes, not decoded";

  const ImagePtr& image = kept.image();
  ASSERT_TRUE(image);
  ASSERT_TRUE(image->encodedBytes());
  EXPECT_EQ(&kept.image(), &image) << "one picture for every ask";
  EXPECT_EQ(image->scale(), 2);
  EXPECT_EQ(image->capInsets(), original->capInsets());
  EXPECT_EQ(image->resizingMode(), ImageResizingMode::Tile);
  EXPECT_EQ(image->renderingMode(), ImageRenderingMode::AlwaysTemplate);
  ASSERT_EQ(image->pixelWidth(), 600);
  ASSERT_EQ(image->pixelHeight(), 400);
  int differing = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 600; ++x) differing += image->pixel(x, y) != original->pixel(x, y);
  EXPECT_EQ(differing, 0);

  EXPECT_EQ(KeptImage(image).image(), image) << "a picture already kept as bytes is kept as it is";
  EXPECT_FALSE(KeptImage(nullptr).image());
}
