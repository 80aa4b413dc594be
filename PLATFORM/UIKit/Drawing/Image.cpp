#include "UIKit/Drawing/Image.h"

#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Drawing/PixbufSurface.h"

#include "Foundation/Bundle.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ui {
namespace {

// Set by tests only (Image::setResourceDirectory; empty returns to the bundle): otherwise images
// come from the one resource folder every resource comes from, beside the executable.
std::string& resourceDirectoryOverride() {
  static std::string dir;
  return dir;
}

std::shared_ptr<cairo_surface_t> adopt(cairo_surface_t* s) {
  return std::shared_ptr<cairo_surface_t>(s, cairo_surface_destroy);
}

// Frames of a GIF, counted from its block structure: gdk-pixbuf's iterator loops forever and
// composites into one reused buffer, so it cannot say where the loop ends. 0 when malformed.
size_t gifFrameCount(const std::vector<uint8_t>& d) {
  if (d.size() < 13 || std::memcmp(d.data(), "GIF8", 4) != 0) return 0;
  size_t i = 13;
  if (d[10] & 0x80) i += 3u << ((d[10] & 7) + 1);
  auto skipSubBlocks = [&] {
    while (i < d.size() && d[i] != 0) i += d[i] + 1u;
    ++i;
  };
  size_t frames = 0;
  while (i < d.size()) {
    uint8_t tag = d[i++];
    if (tag == 0x3B) break;
    if (tag == 0x21) {
      ++i;  // label
      skipSubBlocks();
    } else if (tag == 0x2C) {
      if (i + 9 > d.size()) break;
      uint8_t flags = d[i + 8];
      i += 9;
      if (flags & 0x80) i += 3u << ((flags & 7) + 1);
      ++i;  // LZW minimum code size
      skipSubBlocks();
      ++frames;
    } else {
      break;
    }
  }
  return frames;
}

// One frame of an animation, kept as PNG bytes and decoded when drawn, so the spinners and
// animated badges of screens not shown cost their encoded bytes, not their pixels. PNG is lossless:
// the decode gives the frame's own pixels back.
ImagePtr frameImage(GdkPixbuf* frame, double scale) {
  gchar* buffer = nullptr;
  gsize length = 0;
  if (gdk_pixbuf_save_to_buffer(frame, &buffer, &length, "png", nullptr, "compression", "1", nullptr)) {
    std::vector<uint8_t> bytes(buffer, buffer + length);
    g_free(buffer);
    // Whole: the frames were always drawn scaled from their own pixels.
    if (auto source = ImageSource::fromBytes(std::move(bytes), scale, DecodeSize::Whole)) return std::make_shared<Image>(std::move(source));
  }
  auto s = surfaceFromPixbuf(frame);
  return s ? std::make_shared<Image>(s, scale) : nullptr;
}

// gdk-pixbuf's only frame walk takes GTimeVal, deprecated in GLib but not replaced there.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS
std::vector<ImagePtr> framesOf(GdkPixbufAnimation* anim, size_t count, double scale) {
  std::vector<ImagePtr> frames;
  if (gdk_pixbuf_animation_is_static_image(anim) || count <= 1) {
    if (auto s = surfaceFromPixbuf(gdk_pixbuf_animation_get_static_image(anim)))
      frames.push_back(std::make_shared<Image>(s, scale));
    return frames;
  }
  // Walk the frames on a virtual clock: each step advances by the frame's own delay.
  GTimeVal t{0, 0};
  GdkPixbufAnimationIter* it = gdk_pixbuf_animation_get_iter(anim, &t);
  for (size_t i = 0; i < count; ++i) {
    if (auto frame = frameImage(gdk_pixbuf_animation_iter_get_pixbuf(it), scale)) frames.push_back(std::move(frame));
    int delay = gdk_pixbuf_animation_iter_get_delay_time(it);
    if (delay < 0) break;  // last frame of a non-looping image
    g_time_val_add(&t, std::max(delay, 1) * 1000L);
    gdk_pixbuf_animation_iter_advance(it, &t);
  }
  g_object_unref(it);
  return frames;
}
G_GNUC_END_IGNORE_DEPRECATIONS

GdkPixbufAnimation* animationFromBytes(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return nullptr;
  GInputStream* in = g_memory_input_stream_new_from_data(bytes.data(), gssize(bytes.size()), nullptr);
  GError* error = nullptr;
  GdkPixbufAnimation* anim = gdk_pixbuf_animation_new_from_stream(in, nullptr, &error);
  if (error) g_error_free(error);
  g_object_unref(in);
  return anim;
}

std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::shared_ptr<cairo_surface_t> surfaceFromPixbuf(const GdkPixbuf* pb) {
  int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
  if (w <= 0 || h <= 0 || gdk_pixbuf_get_bits_per_sample(pb) != 8 || gdk_pixbuf_get_n_channels(pb) < 3) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_surface_flush(s);
  copyPixbufRows(pb, s, 0);
  cairo_surface_mark_dirty(s);
  return adopt(s);
}

void copyPixbufRows(const GdkPixbuf* pb, cairo_surface_t* surface, int firstRow) {
  const int channels = gdk_pixbuf_get_n_channels(pb), stride = gdk_pixbuf_get_rowstride(pb);
  const bool alpha = gdk_pixbuf_get_has_alpha(pb);
  const int w = std::min(gdk_pixbuf_get_width(pb), cairo_image_surface_get_width(surface));
  const int h = std::min(gdk_pixbuf_get_height(pb), cairo_image_surface_get_height(surface) - firstRow);
  const guint8* src = gdk_pixbuf_read_pixels(pb);
  unsigned char* dst = cairo_image_surface_get_data(surface);
  const int dstStride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    const guint8* p = src + size_t(y) * stride;
    auto* q = reinterpret_cast<uint32_t*>(dst + size_t(firstRow + y) * dstStride);
    for (int x = 0; x < w; ++x, p += channels) {
      uint32_t a = alpha ? p[3] : 255;
      uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
      q[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
}

void copyStraightRows(const uint8_t* rows, bool alpha, int width, int count, int stride, cairo_surface_t* surface,
                      int firstRow) {
  // Wrapped, not copied: the pixbuf only reads them.
  GdkPixbuf* wrapped = gdk_pixbuf_new_from_data(const_cast<uint8_t*>(rows), GDK_COLORSPACE_RGB, alpha, 8, width, count,
                                                stride, nullptr, nullptr);
  if (!wrapped) return;
  copyPixbufRows(wrapped, surface, firstRow);
  g_object_unref(wrapped);
}

Image::Image(std::shared_ptr<cairo_surface_t> surface, double scale)
    : surface_(std::move(surface)), scale_(scale > 0 ? scale : 1) {}

Image::Image(std::shared_ptr<const ImageSource> source) : source_(std::move(source)), scale_(source_->primary().scale) {}

cairo_surface_t* Image::surface() const { return source_ ? source_->pinned() : surface_.get(); }

DecodedPixels Image::pixelsForScale(double drawScale, Size drawnSize) const {
  if (source_) return source_->forScale(drawScale, drawnSize);
  return {surface_, scale_};
}

GdkPixbuf* pixbufFromBytes(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return nullptr;
  GInputStream* in = g_memory_input_stream_new_from_data(bytes.data(), gssize(bytes.size()), nullptr);
  GError* error = nullptr;
  GdkPixbuf* pb = gdk_pixbuf_new_from_stream(in, nullptr, &error);
  if (error) g_error_free(error);
  g_object_unref(in);
  if (!pb) return nullptr;
  GdkPixbuf* upright = gdk_pixbuf_apply_embedded_orientation(pb);
  g_object_unref(pb);
  return upright;
}

namespace {

// A JPEG whose header carries an Exif block may be turned by its orientation tag, which gdk-pixbuf
// reads only with the pixels.
bool mayCarryOrientation(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
  static const char exif[] = "Exif";
  const auto headerEnd = bytes.begin() + std::min<size_t>(bytes.size(), 1 << 16);
  return std::search(bytes.begin(), headerEnd, exif, exif + 4) != headerEnd;
}

// Each side rounded up, as libjpeg scales when it decodes a JPEG at a fraction of its size.
struct ReducedLoad {
  int reduction = 1;
  int storedWidth = 0, storedHeight = 0;
};

void reduceAtSize(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* load = static_cast<ReducedLoad*>(data);
  load->storedWidth = width;
  load->storedHeight = height;
  const int r = load->reduction;
  gdk_pixbuf_loader_set_size(loader, (width + r - 1) / r, (height + r - 1) / r);
}

// The picture as stored, not yet turned upright, at 1/`load.reduction` of its size; null when
// the bytes are no picture or are cut short.
GdkPixbuf* loadReduced(const std::vector<uint8_t>& bytes, ReducedLoad& load) {
  if (bytes.empty()) return nullptr;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  g_signal_connect(loader, "size-prepared", G_CALLBACK(reduceAtSize), &load);
  const bool written = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
  const bool closed = gdk_pixbuf_loader_close(loader, nullptr);  // closed even after a failed write
  GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (pixbuf) g_object_ref(pixbuf);
  g_object_unref(loader);
  return pixbuf;
}

void stopAtSize(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* size = static_cast<std::pair<int, int>*>(data);
  *size = {width, height};
  gdk_pixbuf_loader_set_size(loader, 0, 0);  // allocates nothing: the loader stops here
}

}  // namespace

GdkPixbuf* pixbufFromBytesReduced(const std::vector<uint8_t>& bytes, int reduction) {
  ReducedLoad load;
  load.reduction = std::max(1, reduction);
  GdkPixbuf* stored = loadReduced(bytes, load);
  if (!stored) return nullptr;
  GdkPixbuf* upright = gdk_pixbuf_apply_embedded_orientation(stored);
  g_object_unref(stored);
  return upright;
}

namespace {

// The orientation tag of a JPEG that may carry one (1 without), with its stored size, from a load
// at an eighth: the tag is read with the pixels. 0 when it does not load.
int orientationOfReducedLoad(const std::vector<uint8_t>& bytes, ReducedLoad& load) {
  load.reduction = 8;
  GdkPixbuf* stored = loadReduced(bytes, load);
  if (!stored) return 0;
  const char* tag = gdk_pixbuf_get_option(stored, "orientation");
  // As gdk_pixbuf_apply_embedded_orientation reads it: one digit from 2 to 8 turns the picture.
  const int orientation = tag && tag[0] >= '2' && tag[0] <= '8' && tag[1] == '\0' ? tag[0] - '0' : 1;
  g_object_unref(stored);
  return orientation;
}

}  // namespace

int pixbufOrientationFromBytes(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return 0;
  if (!mayCarryOrientation(bytes)) return 1;
  ReducedLoad load;
  return orientationOfReducedLoad(bytes, load);
}

bool pixbufSizeFromBytes(const std::vector<uint8_t>& bytes, int* width, int* height) {
  if (bytes.empty()) return false;
  if (mayCarryOrientation(bytes)) {
    ReducedLoad load;
    const int orientation = orientationOfReducedLoad(bytes, load);
    if (orientation == 0) return false;
    // 5 to 8 turn the picture a quarter (or mirror it across a diagonal): the sides swap.
    const bool turned = orientation >= 5;
    if (load.storedWidth <= 0 || load.storedHeight <= 0) return false;
    *width = turned ? load.storedHeight : load.storedWidth;
    *height = turned ? load.storedWidth : load.storedHeight;
    return true;
  }
  std::pair<int, int> size{0, 0};
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  g_signal_connect(loader, "size-prepared", G_CALLBACK(stopAtSize), &size);
  // Fed in pieces so the header is read before the rest is looked at.
  constexpr size_t kPiece = 4096;
  for (size_t at = 0; at < bytes.size() && size.first <= 0; at += kPiece)
    if (!gdk_pixbuf_loader_write(loader, bytes.data() + at, std::min(kPiece, bytes.size() - at), nullptr)) break;
  gdk_pixbuf_loader_close(loader, nullptr);  // fails for a load cut short; the size is what counts
  g_object_unref(loader);
  if (size.first <= 0 || size.second <= 0) return false;
  *width = size.first;
  *height = size.second;
  return true;
}

ImagePtr Image::fromData(const std::vector<uint8_t>& bytes, double scale) {
  GdkPixbuf* upright = pixbufFromBytes(bytes);
  if (!upright) return nullptr;
  auto s = surfaceFromPixbuf(upright);
  g_object_unref(upright);
  return s ? std::make_shared<Image>(s, scale) : nullptr;
}

ImagePtr Image::fromEncoded(std::vector<uint8_t> bytes, double scale) {
  auto source = ImageSource::fromBytes(std::move(bytes), scale);
  return source ? std::make_shared<Image>(std::move(source)) : nullptr;
}

const std::vector<uint8_t>* Image::encodedBytes() const { return source_ ? source_->bytes() : nullptr; }

ImagePtr Image::partFromBytes(const Rect& bounds) const {
  if (!source_ || !source_->bytes()) return nullptr;
  const Rect r = bounds.integral().intersection({0, 0, double(pixelWidth()), double(pixelHeight())});
  if (r.isEmpty()) return nullptr;
  auto part = ImageSource::partOf(*source_, int(r.origin.x), int(r.origin.y), int(r.size.width), int(r.size.height));
  return part ? std::make_shared<Image>(std::move(part)) : nullptr;
}

std::vector<uint8_t> Image::pngData() const {
  std::vector<uint8_t> out;
  cairo_surface_t* s = surface();
  if (!s) return out;
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(s, append, &out) != CAIRO_STATUS_SUCCESS) out.clear();
  return out;
}

ImagePtr Image::fromFile(const std::string& path, double scale) { return fromData(readFile(path), scale); }

ImagePtr Image::photoFromFile(const std::string& path) {
  auto source = ImageSource::fromBytes(readFile(path), 1, DecodeSize::Drawn);
  return source ? std::make_shared<Image>(std::move(source)) : nullptr;
}

std::vector<ImagePtr> Image::framesFromData(const std::vector<uint8_t>& bytes, double scale) {
  GdkPixbufAnimation* anim = animationFromBytes(bytes);
  if (!anim) return {};
  auto frames = framesOf(anim, gifFrameCount(bytes), scale);
  g_object_unref(anim);
  return frames;
}

std::vector<ImagePtr> Image::framesFromFile(const std::string& path, double scale) {
  return framesFromData(readFile(path), scale);
}

void Image::setResourceDirectory(const std::string& dir) { resourceDirectoryOverride() = dir; }

ImagePtr Image::named(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return nullptr;
  const std::string& chosen = resourceDirectoryOverride();
  auto source = ImageSource::find(chosen.empty() ? foundation::Bundle::resourcesDirectory() : std::filesystem::path(chosen), name);
  return source ? std::make_shared<Image>(std::move(source)) : nullptr;
}

ImagePtr Image::fromSurface(cairo_surface_t* surface, double scale) {
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
  return std::make_shared<Image>(adopt(cairo_surface_reference(surface)), scale);
}

ImagePtr Image::filled(Size size, Color color, double scale) {
  int w = std::max(1, int(std::lround(size.width * scale))), h = std::max(1, int(std::lround(size.height * scale)));
  auto s = adopt(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  cairo_t* cr = cairo_create(s.get());
  cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
  cairo_paint(cr);
  cairo_destroy(cr);
  return std::make_shared<Image>(s, scale);
}

ImagePtr Image::resizableWithCapInsets(EdgeInsets caps, ImageResizingMode mode) const {
  auto copy = std::make_shared<Image>(*this);
  copy->caps_ = caps;
  copy->resizing_ = mode;
  return copy;
}

ImagePtr Image::withRenderingMode(ImageRenderingMode mode) const {
  auto copy = std::make_shared<Image>(*this);
  copy->rendering_ = mode;
  return copy;
}

ImagePtr Image::tinted(Color tint) const {
  auto s = adopt(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth(), pixelHeight()));
  cairo_t* cr = cairo_create(s.get());
  cairo_set_source_rgba(cr, tint.red, tint.green, tint.blue, tint.alpha);
  if (cairo_surface_t* mask = surface()) cairo_mask_surface(cr, mask, 0, 0);
  cairo_destroy(cr);
  auto img = std::make_shared<Image>(s, scale_);
  img->caps_ = caps_;
  img->resizing_ = resizing_;
  img->rendering_ = ImageRenderingMode::AlwaysOriginal;
  return img;
}

int Image::pixelWidth() const { return source_ ? source_->primary().pixelWidth : cairo_image_surface_get_width(surface_.get()); }
int Image::pixelHeight() const { return source_ ? source_->primary().pixelHeight : cairo_image_surface_get_height(surface_.get()); }

uint32_t Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight()) return 0;
  cairo_surface_t* s = surface();
  if (!s) return 0;
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  uint32_t v = reinterpret_cast<const uint32_t*>(data + size_t(y) * cairo_image_surface_get_stride(s))[x];
  uint32_t a = v >> 24;
  if (a == 0) return 0;
  auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return a << 24 | un(v >> 16 & 255) << 16 | un(v >> 8 & 255) << 8 | un(v & 255);
}

bool Image::writePng(const std::string& path) const {
  cairo_surface_t* s = surface();
  return s && cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace ui
