#include "CHAT/TOOL/UIImage+chat.h"

#include "Media/MovieFile.h"
#include "Media/MovieFrameImage.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/ImageContext.h"

#include <algorithm>
#include <filesystem>

namespace {
constexpr double kArrowWidth = 6;
constexpr double kArrowTop = 13;
constexpr double kArrowHeight = 10;
constexpr double kBubbleRadius = 6;

ui::ImagePtr composeCentred(const ui::ImagePtr& over, ui::Size overSize, const ui::ImagePtr& base) {
  if (!base) return nullptr;
  const ui::Size size = base->size();
  ui::ImageContext context(size, 1);
  if (!context.valid()) return nullptr;
  context.drawImage(*base, {0, 0, size.width, size.height});
  if (over) {
    context.drawImage(*over, {(size.width - overSize.width) / 2, (size.height - overSize.height) / 2,
                              overSize.width, overSize.height});
  }
  return context.takeImage();
}
}  // namespace

ui::Size handleImage(ui::Size size) {
  if (!(size.width > 0) || !(size.height > 0)) return {};
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double shorter = std::min(screen.width, screen.height);
  const double longer = std::max(screen.width, screen.height);
  if (size.width > size.height) return {shorter, size.height / size.width * shorter};
  return {size.width / size.height * longer, longer};
}

ui::ImagePtr simpleImage(const ui::ImagePtr& image) {
  if (!image) return nullptr;
  const ui::Size size = handleImage(image->size());
  ui::ImageContext context(size, ui::Screen::mainScreen().scale());
  if (!context.valid()) return nullptr;
  context.fill(ui::Color::white(0));
  context.drawImage(*image, {0, 0, size.width, size.height});
  return context.takeImage();
}

ui::Path getBezierPath(bool isSender, ui::Size imageSize) {
  const double w = imageSize.width;
  const double h = imageSize.height;
  const double tipY = kArrowTop + kArrowHeight / 2;
  if (isSender) {
    ui::Path path = ui::Path::roundedRect({0, 0, w - kArrowWidth, h}, kBubbleRadius);
    ui::Path arrow;
    arrow.moveTo({w - kArrowWidth, 0})
        .lineTo({w - kArrowWidth, kArrowTop})
        .lineTo({w, tipY})
        .lineTo({w - kArrowWidth, kArrowTop + kArrowHeight})
        .close();
    return path.append(arrow);
  }
  ui::Path path = ui::Path::roundedRect({kArrowWidth, 0, w - kArrowWidth, h}, kBubbleRadius);
  ui::Path arrow;
  arrow.moveTo({kArrowWidth, 0})
      .lineTo({kArrowWidth, kArrowTop})
      .lineTo({0, tipY})
      .lineTo({kArrowWidth, kArrowTop + kArrowHeight})
      .close();
  return path.append(arrow);
}

ui::ImagePtr makeArrowImageWithSize(ui::Size size, const ui::ImagePtr& image, bool isSender) {
  ui::ImageContext context(size, ui::Screen::mainScreen().scale());
  if (!context.valid()) return nullptr;
  context.canvas().clip(getBezierPath(isSender, size), ui::FillRule::EvenOdd);
  if (image) context.drawImage(*image, {0, 0, size.width, size.height});
  return context.takeImage();
}

ui::ImagePtr addImage(const ui::ImagePtr& first, const ui::ImagePtr& second) {
  return composeCentred(first, first ? first->size() : ui::Size{}, second);
}

ui::ImagePtr addImage2(const ui::ImagePtr& badge, const ui::ImagePtr& picture) {
  if (!picture) return nullptr;
  return composeCentred(badge, {picture->size().width / 4, picture->size().height / 4}, picture);
}

ui::ImagePtr videoFramerateWithPath(const std::string& path) {
  if (path.empty()) return nullptr;
  std::filesystem::path movie(path);
  movie.replace_extension(".mp4");
  media::MovieTransform transform;
  const auto frame = media::firstFrameOfMovie(movie.string(), &transform);
  if (!frame) return nullptr;
  return media::imageOfPixelBuffer(*frame, media::orientationOfTransform(transform));
}
