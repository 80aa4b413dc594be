#include "UIKit/Drawing/ImageContext.h"

#include "UIKit/Drawing/ImageSource.h"

#include <cairo.h>

#include <cmath>

namespace ui {
namespace {

constexpr double kMaximumPixels = 32767;

cairo_filter_t filterFor(InterpolationQuality q) {
  switch (q) {
    case InterpolationQuality::None: return CAIRO_FILTER_NEAREST;
    case InterpolationQuality::Low: return CAIRO_FILTER_FAST;
    case InterpolationQuality::High: return CAIRO_FILTER_BEST;
    default: return CAIRO_FILTER_GOOD;
  }
}

}  // namespace

ImageContext::ImageContext(Size size, double scale) : size_(size), scale_(scale > 0 ? scale : 1) {
  const double w = std::ceil(size.width * scale_ - 1e-6), h = std::ceil(size.height * scale_ - 1e-6);
  // Cairo's own limit; sizes from outside (NaN, huge, negative) give an invalid context.
  if (!(w >= 1 && w <= kMaximumPixels && h >= 1 && h <= kMaximumPixels)) return;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    return;
  }
  cr_ = cairo_create(surface_);
  cairo_scale(cr_, scale_, scale_);
  canvas_ = std::make_unique<Canvas>(cr_);
}

ImageContext ImageContext::pixels(int width, int height) {
  return ImageContext(Size{double(width), double(height)}, 1);
}

ImageContext::ImageContext(ImageContext&& other) noexcept
    : surface_(other.surface_), cr_(other.cr_), canvas_(std::move(other.canvas_)), size_(other.size_),
      scale_(other.scale_) {
  other.surface_ = nullptr;
  other.cr_ = nullptr;
}

ImageContext::~ImageContext() {
  canvas_.reset();
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

int ImageContext::pixelWidth() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }
int ImageContext::pixelHeight() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }

void ImageContext::drawImage(const Image& image, const Rect& rect, double alpha, int op, InterpolationQuality quality) {
  if (!cr_ || image.pixelWidth() <= 0 || image.pixelHeight() <= 0) return;
  const DecodedPixels pixels = image.pixelsForScale(drawScaleOf(cr_), rect.size);
  if (!pixels.surface) return;
  const int width = cairo_image_surface_get_width(pixels.surface.get());
  const int height = cairo_image_surface_get_height(pixels.surface.get());
  cairo_save(cr_);
  cairo_translate(cr_, rect.origin.x, rect.origin.y);
  cairo_scale(cr_, rect.size.width / width, rect.size.height / height);
  // Edge pixels extend under a clip to the image, so scaling never fades the borders.
  cairo_rectangle(cr_, 0, 0, width, height);
  cairo_clip(cr_);
  cairo_set_source_surface(cr_, pixels.surface.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr_), filterFor(quality));
  cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
  if (op >= 0) cairo_set_operator(cr_, cairo_operator_t(op));
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

void ImageContext::fill(const Color& color) {
  if (!cr_) return;
  cairo_save(cr_);
  cairo_set_source_rgba(cr_, color.red, color.green, color.blue, color.alpha);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

ImagePtr ImageContext::image() const {
  if (!surface_) return nullptr;
  cairo_surface_flush(surface_);
  // A copy, so later drawing here never changes an image already handed out.
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth(), pixelHeight());
  cairo_t* cr = cairo_create(copy);
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  ImagePtr result = Image::fromSurface(copy, scale_);
  cairo_surface_destroy(copy);
  return result;
}

ImagePtr ImageContext::takeImage() {
  if (!surface_) return nullptr;
  canvas_.reset();
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_flush(surface_);
  ImagePtr result = Image::fromSurface(surface_, scale_);
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  return result;
}

}  // namespace ui
