#include "CATEGORY/UIImage+Alpha_Resize_RoundedCorner.h"

#include "UIKit/Application/Screen.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

ui::Rect pixelRect(const ui::Image& image) { return {0, 0, double(image.pixelWidth()), double(image.pixelHeight())}; }

// Draws the whole bitmap through `t` (bitmap pixels to upright pixels), stretched to `into`.
void drawThrough(ui::ImageContext& context, const ui::Image& image, const ui::AffineTransform& t, ui::Size upright,
                 const ui::Rect& into, ui::InterpolationQuality quality) {
  cairo_t* cr = context.cairo();
  cairo_save(cr);
  cairo_translate(cr, into.origin.x, into.origin.y);
  cairo_scale(cr, into.size.width / upright.width, into.size.height / upright.height);
  cairo_matrix_t m;
  cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
  cairo_transform(cr, &m);
  context.drawImage(image, pixelRect(image), 1, -1, quality);
  cairo_restore(cr);
}

}  // namespace

// Alpha ---

bool mx_hasAlpha(const ui::Image& image) {
  if (!image.surface()) return false;
  const cairo_format_t f = cairo_image_surface_get_format(image.surface());
  return f == CAIRO_FORMAT_ARGB32 || f == CAIRO_FORMAT_A8;
}

ui::ImagePtr mx_imageWithAlpha(const ui::ImagePtr& image) {
  if (!image || mx_hasAlpha(*image)) return image;
  ui::ImageContext context = ui::ImageContext::pixels(image->pixelWidth(), image->pixelHeight());
  if (!context.valid()) return nullptr;
  context.drawImage(*image, pixelRect(*image));
  return context.takeImage();
}

ui::ImagePtr mx_transparentBorderImage(const ui::ImagePtr& image, int borderSize) {
  if (!image) return nullptr;
  auto withAlpha = mx_imageWithAlpha(image);
  const int b = std::max(borderSize, 0);
  ui::ImageContext context = ui::ImageContext::pixels(image->pixelWidth() + 2 * b, image->pixelHeight() + 2 * b);
  if (!context.valid() || !withAlpha) return nullptr;
  context.drawImage(*withAlpha, pixelRect(*withAlpha).offsetBy(b, b));
  return context.takeImage();
}

ui::ImagePtr newBorderMask(int borderSize, ui::Size size) {
  ui::ImageContext context({std::floor(size.width), std::floor(size.height)}, 1);
  if (!context.valid()) return nullptr;
  context.fill(ui::Color::black());
  context.canvas().setFillColor(ui::Color::whiteColor());
  context.canvas().fillRect(ui::Rect{0, 0, size.width, size.height}.inset(
      {double(borderSize), double(borderSize), double(borderSize), double(borderSize)}));
  return context.takeImage();
}

// Crops ---

ui::ImagePtr mx_aspectFillImage(const ui::ImagePtr& image, ui::Size slot) {
  if (!image || slot.width <= 0 || slot.height <= 0) return image;
  const double w = image->pixelWidth(), h = image->pixelHeight();
  if (w <= 0 || h <= 0) return image;
  const double scale = std::max(slot.width / w, slot.height / h);
  const double cw = slot.width / scale, ch = slot.height / scale;
  const ui::Rect middle{std::floor((w - cw) / 2), std::floor((h - ch) / 2), std::round(cw), std::round(ch)};
  // A photo kept as bytes stays so: its part is decoded when drawn, from a decode no larger than
  // the slot needs, and holds no pixels while it only sits in the slot.
  if (auto part = image->partFromBytes(middle)) return part;
  auto cropped = mx_croppedImage(image, middle);
  return cropped ? cropped : image;
}

ui::ImagePtr mx_croppedImage(const ui::ImagePtr& image, const ui::Rect& bounds) {
  if (!image) return nullptr;
  if (!std::isfinite(bounds.origin.x) || !std::isfinite(bounds.origin.y) || !std::isfinite(bounds.size.width) ||
      !std::isfinite(bounds.size.height))
    return nullptr;
  const ui::Rect r = bounds.integral().intersection(pixelRect(*image));
  if (r.isEmpty()) return nullptr;
  ui::ImageContext context(r.size, 1);
  if (!context.valid()) return nullptr;
  context.drawImage(*image, pixelRect(*image).offsetBy(-r.origin.x, -r.origin.y), 1, -1, ui::InterpolationQuality::None);
  return context.takeImage();
}

ui::ImagePtr mx_cropImageSupportRetinaWith(const ui::ImagePtr& image, const ui::Rect& rect) {
  if (!image) return nullptr;
  ui::Rect r = rect;
  const double s = image->scale();
  if (s > 1) r = {r.origin.x * s, r.origin.y * s, r.size.width * s, r.size.height * s};
  auto cropped = mx_croppedImage(image, r);
  if (!cropped) return nullptr;
  return std::make_shared<ui::Image>(std::shared_ptr<cairo_surface_t>(cairo_surface_reference(cropped->surface()),
                                                                      cairo_surface_destroy),
                                     s);
}

// Resizes ---

ui::ImagePtr resizedImage(const ui::ImagePtr& image, ui::Size newSize, const ui::AffineTransform& transform,
                          bool transposed, ui::InterpolationQuality quality) {
  if (!image) return nullptr;
  ui::ImageContext context({std::round(newSize.width), std::round(newSize.height)}, 1);
  if (!context.valid()) return nullptr;
  const ui::Size bitmap{double(image->pixelWidth()), double(image->pixelHeight())};
  const ui::Size upright = transposed ? ui::Size{bitmap.height, bitmap.width} : bitmap;
  drawThrough(context, *image, transform, upright, {0, 0, newSize.width, newSize.height}, quality);
  return context.takeImage();
}

ui::ImagePtr mx_resizedImage(const ui::ImagePtr& image, ui::Size newSize, ui::InterpolationQuality quality,
                             ImageOrientation orientation) {
  if (!image) return nullptr;
  const ui::Size bitmap{double(image->pixelWidth()), double(image->pixelHeight())};
  return resizedImage(image, newSize, transformForOrientation(orientation, bitmap), isTransposed(orientation), quality);
}

ui::ImagePtr mx_resizedImageWithContentMode(const ui::ImagePtr& image, long contentMode, ui::Size bounds,
                                            ui::InterpolationQuality quality) {
  if (!image) return nullptr;
  const ui::Size size = image->size();
  const double horizontal = bounds.width / size.width, vertical = bounds.height / size.height;
  double ratio;
  switch (contentMode) {
    case 1: ratio = std::min(horizontal, vertical); break;
    case 2: ratio = std::max(horizontal, vertical); break;
    default: throw std::invalid_argument(fmt::format("Unsupported content mode: {}", contentMode));
  }
  return mx_resizedImage(image, {std::round(size.width * ratio), std::round(size.height * ratio)}, quality);
}

ui::ImagePtr mx_thumbnailImage(const ui::ImagePtr& image, int thumbnailSize, int borderSize, double cornerRadius,
                               ui::InterpolationQuality quality) {
  auto resized =
      mx_resizedImageWithContentMode(image, 2, {double(thumbnailSize), double(thumbnailSize)}, quality);
  if (!resized) return nullptr;
  const ui::Rect crop{std::round((resized->pixelWidth() - thumbnailSize) / 2.0),
                      std::round((resized->pixelHeight() - thumbnailSize) / 2.0), double(thumbnailSize),
                      double(thumbnailSize)};
  auto thumbnail = mx_croppedImage(resized, crop);
  if (borderSize > 0) thumbnail = mx_transparentBorderImage(thumbnail, borderSize);
  const double radius = std::isfinite(cornerRadius) ? std::clamp(cornerRadius, 0.0, double(thumbnailSize)) : 0;
  return mx_roundedCornerImage(thumbnail, int(radius), borderSize);
}

ui::ImagePtr mx_imageWithImage(const ui::ImagePtr& image, ui::Size size) {
  if (!image) return nullptr;
  ui::ImageContext context(size, ui::Screen::mainScreen().scale());
  if (!context.valid()) return nullptr;
  context.drawImage(*image, {{0, 0}, size});
  return context.takeImage();
}

ui::ImagePtr mx_resizedImageToSize(const ui::ImagePtr& image, ui::Size size, ImageOrientation orientation) {
  if (!image) return nullptr;
  ui::ImageContext context(size, image->scale());
  if (!context.valid()) return nullptr;
  const ui::Size bitmap{double(image->pixelWidth()), double(image->pixelHeight())};
  const bool known = isKnownOrientation(orientation);
  const ui::Size upright = known && isTransposed(orientation) ? ui::Size{bitmap.height, bitmap.width} : bitmap;
  const ui::AffineTransform t = known ? transformForOrientation(orientation, bitmap) : ui::AffineTransform{};
  drawThrough(context, *image, t, upright, {{0, 0}, size}, ui::InterpolationQuality::Default);
  return context.takeImage();
}

// Rounded corners ---

void addRoundedRectToPath(ui::Path& path, const ui::Rect& rect, double ovalWidth, double ovalHeight) {
  if (ovalWidth == 0 || ovalHeight == 0) {
    path.append(ui::Path::rect(rect));
    return;
  }
  // Quarter arcs of radius 1 in a space where the corner ovals are unit circles.
  const double w = rect.width() / ovalWidth, h = rect.height() / ovalHeight;
  const double pi = std::numbers::pi;
  ui::Path unit;
  unit.moveTo({w, h / 2});
  unit.arc({w - 1, h - 1}, 1, 0, pi / 2, true);
  unit.arc({1, h - 1}, 1, pi / 2, pi, true);
  unit.arc({1, 1}, 1, pi, 3 * pi / 2, true);
  unit.arc({w - 1, 1}, 1, 3 * pi / 2, 2 * pi, true);
  unit.close();
  path.append(unit.transformed(ui::AffineTransform::scale(ovalWidth, ovalHeight).concat(
      ui::AffineTransform::translation(rect.minX(), rect.minY()))));
}

ui::ImagePtr mx_roundedCornerImage(const ui::ImagePtr& image, int cornerSize, int borderSize) {
  auto withAlpha = mx_imageWithAlpha(image);
  if (!withAlpha) return nullptr;
  ui::ImageContext context = ui::ImageContext::pixels(withAlpha->pixelWidth(), withAlpha->pixelHeight());
  if (!context.valid()) return nullptr;
  ui::Path clip;
  const double b = borderSize;
  addRoundedRectToPath(clip, pixelRect(*withAlpha).inset({b, b, b, b}), cornerSize, cornerSize);
  context.canvas().clip(clip);
  context.drawImage(*withAlpha, pixelRect(*withAlpha));
  return context.takeImage();
}

ui::ImagePtr mx_imageWithCorner(const ui::ImagePtr& image, ui::Size size) {
  if (!image) return nullptr;
  ui::ImageContext context(size, ui::Screen::mainScreen().scale());
  if (!context.valid()) return nullptr;
  context.canvas().clip(ui::Path::roundedRect({{0, 0}, size}, size.width));
  context.drawImage(*image, {{0, 0}, size});
  return context.takeImage();
}
