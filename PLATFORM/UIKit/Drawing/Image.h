#pragma once
// A bitmap with its scale (pixels per point), optional resizable caps and template rendering.
// Decoding is gdk-pixbuf (PNG, JPEG, GIF and what else it loads); the pixels live in a Cairo
// image surface shared by the variants made from one decode. A bundle picture (`named`) or a
// picked photo is decoded only when drawn, at the variant and size the drawing needs (see
// ImageSource.h).
// Immutable once made, so any thread may read it; held by shared_ptr<const Image>.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class ImageSource;
struct DecodedPixels;

class Image;
using ImagePtr = std::shared_ptr<const Image>;

enum class ImageRenderingMode { Automatic, AlwaysOriginal, AlwaysTemplate };
enum class ImageResizingMode { Tile, Stretch };

class Image {
 public:
  // Creation -----------------------------------------------------------------------------
  // Nothing when the file is missing or not an image (outside input: never a throw).
  static ImagePtr fromFile(const std::string& path, double scale = 1);
  static ImagePtr fromData(const std::vector<uint8_t>& bytes, double scale = 1);
  // Kept as its encoded bytes and decoded when drawn, through the shared budgeted cache of
  // decodes (see ImageSource.h): what web pictures use, so their pixels can be dropped.
  static ImagePtr fromEncoded(std::vector<uint8_t> bytes, double scale = 1);
  // A photo the user picked: kept as the file's bytes and drawn from a decode no larger than the
  // drawing (halves of its size), so its thumbnail costs a thumbnail's pixels; only what reads
  // every pixel decodes it whole. Nothing when the file is missing or not an image.
  static ImagePtr photoFromFile(const std::string& path);
  // Every frame of an animated image (one for a still image, none when undecodable).
  static std::vector<ImagePtr> framesFromFile(const std::string& path, double scale = 1);
  static std::vector<ImagePtr> framesFromData(const std::vector<uint8_t>& bytes, double scale = 1);
  // A bundle image: "<dir>/<name>@3x.png", "@2x", then plain, in the resource folder.
  static ImagePtr named(const std::string& name);
  static void setResourceDirectory(const std::string& dir);
  // Takes a reference on an ARGB32 surface (premultiplied, as Cairo keeps it).
  static ImagePtr fromSurface(cairo_surface_t* surface, double scale = 1);
  // A solid image (placeholders, background images made from a colour).
  static ImagePtr filled(Size size, Color color, double scale = 1);

  // Variants sharing the pixels --------------------------------------------------------
  ImagePtr resizableWithCapInsets(EdgeInsets caps, ImageResizingMode mode = ImageResizingMode::Stretch) const;
  ImagePtr withRenderingMode(ImageRenderingMode mode) const;
  // A new bitmap with every pixel's colour replaced by `tint`, alpha kept.
  ImagePtr tinted(Color tint) const;

  // Reading ------------------------------------------------------------------------------
  Size size() const { return {pixelWidth() / scale_, pixelHeight() / scale_}; }
  // For drawing at `drawScale` device pixels per point, `drawnSize` points large (none: unknown):
  // a bundle picture's best variant, a photo's decode for that size, else this bitmap itself.
  DecodedPixels pixelsForScale(double drawScale, Size drawnSize = {}) const;
  double scale() const { return scale_; }
  int pixelWidth() const;
  int pixelHeight() const;
  const EdgeInsets& capInsets() const { return caps_; }
  bool isResizable() const { return caps_ != EdgeInsets{}; }
  ImageResizingMode resizingMode() const { return resizing_; }
  ImageRenderingMode renderingMode() const { return rendering_; }
  // The full bitmap (a bundle picture's finest variant, decoded and kept from then on).
  cairo_surface_t* surface() const;
  // Non-premultiplied 0xAARRGGBB of one pixel (tests and colour picking).
  uint32_t pixel(int x, int y) const;
  bool writePng(const std::string& path) const;
  // The part inside `bounds` (pixels, clipped to the picture) of a picture kept as bytes (a photo),
  // kept as the same bytes and decoded, when drawn, from the photo's halves (see
  // ImageSource::partOf); none for another picture or a part outside it.
  ImagePtr partFromBytes(const Rect& bounds) const;
  // The bytes of a picture made by fromEncoded; none otherwise.
  const std::vector<uint8_t>* encodedBytes() const;
  // The pixels as PNG bytes (lossless, alpha kept); empty when they do not encode.
  std::vector<uint8_t> pngData() const;

  explicit Image(std::shared_ptr<cairo_surface_t> surface, double scale);
  explicit Image(std::shared_ptr<const ImageSource> source);

 private:
  std::shared_ptr<cairo_surface_t> surface_;
  std::shared_ptr<const ImageSource> source_;  // a bundle picture's files, when named
  double scale_ = 1;
  EdgeInsets caps_;
  ImageResizingMode resizing_ = ImageResizingMode::Stretch;
  ImageRenderingMode rendering_ = ImageRenderingMode::Automatic;
};

}  // namespace ui
