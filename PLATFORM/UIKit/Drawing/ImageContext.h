#pragma once
// An off-screen bitmap to draw a new image into: a premultiplied ARGB surface of a size in points
// at a scale, with a Cairo context already scaled to points. The image utilities and snapshots
// draw into one and take the finished image; nothing of it outlives the drawing call but the
// image. Single owner; the thread that made it.

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"

#include <memory>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace ui {

enum class InterpolationQuality { Default, None, Low, Medium, High };

class ImageContext {
 public:
  // Pixel sizes round up (a 0.5-point image at scale 3 has 2 pixels); a size below one pixel,
  // above 32767 pixels or not a number gives an invalid context whose image is empty.
  ImageContext(Size size, double scale);
  // A context of exact pixel dimensions at scale 1 (bitmap work in pixels).
  static ImageContext pixels(int width, int height);
  ~ImageContext();
  ImageContext(ImageContext&& other) noexcept;
  ImageContext(const ImageContext&) = delete;
  ImageContext& operator=(const ImageContext&) = delete;
  ImageContext& operator=(ImageContext&&) = delete;

  bool valid() const { return cr_ != nullptr; }
  cairo_t* cairo() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  Canvas& canvas() { return *canvas_; }
  Size size() const { return size_; }
  double scale() const { return scale_; }
  int pixelWidth() const;
  int pixelHeight() const;

  // Paints `image` scaled into `rect` (points) with the blend operator and alpha given; `op` is
  // a cairo_operator_t value (over when left out).
  void drawImage(const Image& image, const Rect& rect, double alpha = 1, int op = -1,
                 InterpolationQuality quality = InterpolationQuality::Default);
  // Fills the whole context with the colour (normal blending).
  void fill(const Color& color);

  // The pixels drawn so far, as an image at this context's scale; empty for an invalid context.
  ImagePtr image() const;
  // The finished pixels as that image, handed over without a copy (a large picture is never held
  // twice); the context is invalid afterwards.
  ImagePtr takeImage();

 private:
  ImageContext() = default;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  Size size_;
  double scale_ = 1;
};

}  // namespace ui
