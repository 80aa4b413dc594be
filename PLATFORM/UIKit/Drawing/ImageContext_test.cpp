#include "UIKit/Drawing/ImageContext.h"

#include <gtest/gtest.h>

using namespace ui;

TEST(ImageContext, ATakenImageKeepsWhatWasDrawnAndTheContextIsSpent) {
  ImageContext context({3, 2}, 2);
  context.fill(Color::rgb255(200, 40, 10));
  const ImagePtr early = context.image();
  context.fill(Color::rgb255(0, 90, 250));
  const ImagePtr taken = context.takeImage();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->scale(), 2);
  EXPECT_EQ(taken->pixelWidth(), 6);
  EXPECT_EQ(taken->pixelHeight(), 4);
  EXPECT_EQ(taken->pixel(5, 3), 0xFF005AFAu);
  EXPECT_EQ(early->pixel(5, 3), 0xFFC8280Au) << "an image handed out before is its own copy";
  EXPECT_FALSE(context.valid());
  EXPECT_FALSE(context.takeImage());
  EXPECT_FALSE(context.image());
}
