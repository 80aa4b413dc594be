#include "UIKit/Drawing/ImageSource.h"

#include "UIKit/Drawing/ImageSpill.h"
#include "UIKit/Drawing/JpegDecode.h"
#include "UIKit/Drawing/PixbufSurface.h"
#include "UIKit/Drawing/PngRowReader.h"
#include "UIKit/Drawing/PngStripDecode.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

std::string decodeKey(const std::string& path, int width, int height) {
  return path + '\n' + std::to_string(width) + 'x' + std::to_string(height);
}

int sideReduced(int side, int reduction) { return (side + reduction - 1) / reduction; }

// The largest of 8, 4 and 2 that leaves `variant` at least `drawn` device pixels on both sides;
// 1 when none does or the drawn size is not known.
int reductionFor(const ImageVariant& variant, double drawnWidth, double drawnHeight) {
  if (!(drawnWidth > 0) || !(drawnHeight > 0) || !std::isfinite(drawnWidth) || !std::isfinite(drawnHeight)) return 1;
  const double wantWidth = std::ceil(drawnWidth - 0.01), wantHeight = std::ceil(drawnHeight - 0.01);
  for (int reduction : {8, 4, 2})
    if (sideReduced(variant.pixelWidth, reduction) >= wantWidth && sideReduced(variant.pixelHeight, reduction) >= wantHeight)
      return reduction;
  return 1;
}

// The reduction that gives `variant` exactly `width` x `height` pixels; 0 for none.
int reductionTo(const ImageVariant& variant, int width, int height) {
  for (int reduction : {1, 2, 4, 8})
    if (sideReduced(variant.pixelWidth, reduction) == width && sideReduced(variant.pixelHeight, reduction) == height)
      return reduction;
  return 0;
}

// A bundle file at `width` x `height` pixels; empty when it does not decode.
std::shared_ptr<cairo_surface_t> decodeFile(const std::string& path, int width, int height) {
  if (auto surface = decodePngInStrips(path, width, height)) return surface;
  if (auto surface = decodeJpegWhole(path, width, height)) return surface;
  GError* error = nullptr;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file_at_scale(path.c_str(), width, height, FALSE, &error);
  if (error) g_error_free(error);
  if (!pixbuf) return nullptr;
  auto surface = surfaceFromPixbuf(pixbuf);
  g_object_unref(pixbuf);
  return surface;
}

}  // namespace

double drawScaleOf(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  const double scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
  return scale > 0 && std::isfinite(scale) ? scale : 1;
}

std::shared_ptr<const ImageSource> ImageSource::find(const std::filesystem::path& folder, const std::string& name) {
  // Cells name their pictures each time they are filled: a known picture is one lookup.
  static std::mutex mutex;
  static std::unordered_map<std::string, std::shared_ptr<const ImageSource>> known;
  const std::string key = (folder / name).string();
  {
    std::lock_guard lock(mutex);
    if (const auto found = known.find(key); found != known.end()) return found->second;
  }
  const std::pair<const char*, double> suffixes[] = {{"@3x.png", 3}, {"@2x.png", 2}, {".png", 1}, {"", 1}};
  std::vector<ImageVariant> variants;
  for (auto [suffix, scale] : suffixes) {
    const std::filesystem::path path = folder / (name + suffix);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    int width = 0, height = 0;
    // Reads the header only.
    if (!gdk_pixbuf_get_file_info(path.c_str(), &width, &height) || width <= 0 || height <= 0) continue;
    if (!variants.empty() && variants.back().scale == scale) continue;  // "name" after "name.png"
    variants.push_back({path.string(), scale, width, height, nullptr});
  }
  if (variants.empty()) return nullptr;  // not kept: the file may come later
  auto source = std::make_shared<const ImageSource>(std::move(variants));
  std::lock_guard lock(mutex);
  return known.emplace(key, std::move(source)).first->second;
}

std::shared_ptr<const ImageSource> ImageSource::fromBytes(std::vector<std::uint8_t> bytes, double scale,
                                                          DecodeSize decodeSize) {
  int width = 0, height = 0;
  if (!pixbufSizeFromBytes(bytes, &width, &height)) return nullptr;
  // A name no file can have, never reused, so decodes of different pictures never meet.
  static std::atomic<std::uint64_t> counter{0};
  ImageVariant variant;
  variant.path = "\x01bytes#" + std::to_string(++counter);
  variant.bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  variant.scale = scale > 0 ? scale : 1;
  variant.decodeSize = decodeSize;
  variant.pixelWidth = width;
  variant.pixelHeight = height;
  return std::make_shared<const ImageSource>(std::vector<ImageVariant>{std::move(variant)});
}

std::shared_ptr<const ImageSource> ImageSource::partOf(const ImageSource& source, int x, int y, int width, int height) {
  const ImageVariant& whole = source.primary();
  if (!whole.bytes || whole.part || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > whole.pixelWidth ||
      y + height > whole.pixelHeight)
    return nullptr;
  static std::atomic<std::uint64_t> counter{0};
  ImageVariant variant = whole;
  variant.path = "\x01part#" + std::to_string(++counter);
  variant.decodeSize = DecodeSize::Drawn;
  variant.pixelWidth = width;
  variant.pixelHeight = height;
  variant.part = ImageVariant::Part{x, y, whole.pixelWidth, whole.pixelHeight};
  return std::make_shared<const ImageSource>(std::vector<ImageVariant>{std::move(variant)});
}

ImageSource::~ImageSource() {
  if (primary().bytes) DecodedImageCache::shared().forget(primary().path);
}

DecodedPixels ImageSource::forScale(double drawScale, Size drawnSize) const {
  // Whole pixels per point: a scaling animation then needs at most two decodes, not one a frame.
  drawScale = std::max(1.0, std::ceil(drawScale - 0.01));
  // Finest first: walk to the coarsest that is still at least as fine as the drawing.
  const ImageVariant* chosen = &variants_.front();
  for (const auto& variant : variants_)
    if (variant.scale >= drawScale) chosen = &variant;
  int width = chosen->pixelWidth, height = chosen->pixelHeight;
  switch (chosen->decodeSize) {
    case DecodeSize::Variant: {
      const double shrink = std::min(chosen->scale, drawScale) / chosen->scale;
      width = std::max(1, int(std::lround(width * shrink)));
      height = std::max(1, int(std::lround(height * shrink)));
      break;
    }
    case DecodeSize::Whole: break;
    case DecodeSize::Drawn: {
      const int reduction = reductionFor(*chosen, drawnSize.width * drawScale, drawnSize.height * drawScale);
      width = sideReduced(width, reduction);
      height = sideReduced(height, reduction);
      break;
    }
  }
  const double pixelScale = chosen->scale * width / chosen->pixelWidth;
  auto& cache = DecodedImageCache::shared();
  {
    std::lock_guard lock(mutex_);
    if (lastVariant_ == chosen && lastWidth_ == width && lastHeight_ == height)
      if (auto decode = lastDecode_.lock()) {
        cache.touch(*decode);
        return {decode->surface, pixelScale};
      }
  }
  auto decode = cache.decode(*chosen, width, height);
  if (!decode) return {};
  std::lock_guard lock(mutex_);
  lastDecode_ = decode;
  lastVariant_ = chosen;
  lastWidth_ = width;
  lastHeight_ = height;
  return {decode->surface, pixelScale};
}

cairo_surface_t* ImageSource::pinned() const {
  std::lock_guard lock(mutex_);
  if (!pinned_) {
    const auto& finest = primary();
    if (auto decode = DecodedImageCache::shared().decode(finest, finest.pixelWidth, finest.pixelHeight))
      pinned_ = decode->surface;
  }
  return pinned_.get();
}

DecodedImageCache& DecodedImageCache::shared() {
  static DecodedImageCache cache;
  return cache;
}

std::shared_ptr<DecodedImageCache::Decode> DecodedImageCache::lookup(const std::string& key) {
  std::lock_guard lock(mutex_);
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    // A decode is about to be made: the ones let go since the last trim go first, so a page turn
    // never holds the page left behind beside the one coming in.
    trimLocked(nullptr);
    return nullptr;
  }
  touch(*found->second);
  return found->second;
}

std::shared_ptr<DecodedImageCache::Decode> DecodedImageCache::keep(const std::string& key,
                                                                   std::shared_ptr<cairo_surface_t> surface,
                                                                   bool spilled) {
  auto decode = std::make_shared<Decode>();
  decode->spilled = spilled;
  decode->bytes = std::size_t(cairo_image_surface_get_stride(surface.get())) *
                  std::size_t(cairo_image_surface_get_height(surface.get()));
  decode->surface = std::move(surface);
  touch(*decode);
  std::lock_guard lock(mutex_);
  const auto [at, added] = entries_.emplace(key, decode);
  if (!added) return at->second;
  held_ += decode->bytes;
  trimLocked(decode.get());
  return decode;
}

std::shared_ptr<DecodedImageCache::Decode> DecodedImageCache::decode(const std::string& path, int width, int height) {
  const std::string key = decodeKey(path, width, height);
  if (auto found = lookup(key)) return found;
  // Decoded outside the lock; should another thread decode the same picture meanwhile, the
  // first one kept wins.
  const auto source = imageSpill::wanted(width, height) ? imageSpill::ofFile(path) : std::nullopt;
  if (source)
    if (auto surface = imageSpill::mapped(*source, width, height)) return keep(key, std::move(surface), true);
  auto surface = decodeFile(path, width, height);
  if (!surface) return nullptr;
  const bool spilled = source && imageSpill::write(*source, surface.get());
  return keep(key, std::move(surface), spilled);
}

namespace {

// The part of a picture kept as bytes at `width` x `height`, cut from the picture decoded at the
// largest of an eighth, a quarter and a half that still gives the part that many pixels.
GdkPixbuf* partFromBytes(const ImageVariant& variant, int width, int height) {
  const ImageVariant::Part& part = *variant.part;
  int reduction = 1;
  for (int r : {8, 4, 2})
    if (variant.pixelWidth / r >= width && variant.pixelHeight / r >= height) {
      reduction = r;
      break;
    }
  GdkPixbuf* whole = reduction > 1 ? pixbufFromBytesReduced(*variant.bytes, reduction) : pixbufFromBytes(*variant.bytes);
  if (!whole) return nullptr;
  // The part in the decode's pixels (each side of a reduced decode is rounded up).
  const int decodedWidth = gdk_pixbuf_get_width(whole), decodedHeight = gdk_pixbuf_get_height(whole);
  const double sx = double(decodedWidth) / part.wholeWidth, sy = double(decodedHeight) / part.wholeHeight;
  const int x0 = std::clamp(int(std::floor(part.x * sx)), 0, decodedWidth - 1);
  const int y0 = std::clamp(int(std::floor(part.y * sy)), 0, decodedHeight - 1);
  const int x1 = std::clamp(int(std::ceil((part.x + variant.pixelWidth) * sx)), x0 + 1, decodedWidth);
  const int y1 = std::clamp(int(std::ceil((part.y + variant.pixelHeight) * sy)), y0 + 1, decodedHeight);
  GdkPixbuf* cut = gdk_pixbuf_new_subpixbuf(whole, x0, y0, x1 - x0, y1 - y0);  // shares the decode's pixels
  g_object_unref(whole);
  if (!cut || (x1 - x0 == width && y1 - y0 == height)) return cut;
  GdkPixbuf* scaled = gdk_pixbuf_scale_simple(cut, width, height, GDK_INTERP_BILINEAR);
  g_object_unref(cut);
  return scaled;
}

// A plain PNG's part at its own pixels, read a row at a time straight into its surface: the whole
// picture is never decoded beside it. Null for another picture or bytes cut short.
std::shared_ptr<cairo_surface_t> pngPartInRows(const ImageVariant& variant) {
  const ImageVariant::Part& part = *variant.part;
  PngRowReader reader(*variant.bytes);
  if (!reader.begin() || reader.width() != part.wholeWidth || reader.height() != part.wholeHeight) return nullptr;
  std::shared_ptr<cairo_surface_t> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, variant.pixelWidth, variant.pixelHeight), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  std::vector<unsigned char> row(reader.rowBytes());
  const int channels = reader.hasAlpha() ? 4 : 3;
  cairo_surface_flush(surface.get());
  for (int y = 0; y < part.y + variant.pixelHeight; ++y) {
    if (!reader.rows(row.data(), 1)) return nullptr;
    if (y < part.y) continue;
    copyStraightRows(row.data() + std::size_t(part.x) * channels, reader.hasAlpha(), variant.pixelWidth, 1,
                     int(row.size()), surface.get(), y - part.y);
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

}  // namespace

std::shared_ptr<DecodedImageCache::Decode> DecodedImageCache::decode(const ImageVariant& variant, int width, int height) {
  if (!variant.bytes) return decode(variant.path, width, height);
  const std::string key = decodeKey(variant.path, width, height);
  if (auto found = lookup(key)) return found;
  if (variant.part && width == variant.pixelWidth && height == variant.pixelHeight)
    if (auto surface = pngPartInRows(variant)) return keep(key, std::move(surface));
  if (variant.part) {
    GdkPixbuf* pixbuf = partFromBytes(variant, width, height);
    if (!pixbuf) return nullptr;
    auto surface = surfaceFromPixbuf(pixbuf);
    g_object_unref(pixbuf);
    return surface ? keep(key, std::move(surface)) : nullptr;
  }
  // A web picture comes back on every return to its screen: its pixels are written aside by the
  // bytes' hash, so the same picture fetched again maps them too.
  const auto source = imageSpill::wanted(width, height)
                          ? std::optional(imageSpill::ofBytes(*variant.bytes, int(variant.decodeSize)))
                          : std::nullopt;
  if (source)
    if (auto surface = imageSpill::mapped(*source, width, height)) return keep(key, std::move(surface), true);
  // A photo is decoded at the fraction asked for; other pictures, as they always were, whole and
  // then scaled.
  const int reduction = variant.decodeSize == DecodeSize::Drawn ? reductionTo(variant, width, height) : 0;
  GdkPixbuf* pixbuf = reduction > 1 ? pixbufFromBytesReduced(*variant.bytes, reduction) : pixbufFromBytes(*variant.bytes);
  if (!pixbuf) return nullptr;
  if (gdk_pixbuf_get_width(pixbuf) != width || gdk_pixbuf_get_height(pixbuf) != height) {
    GdkPixbuf* scaled = gdk_pixbuf_scale_simple(pixbuf, width, height, GDK_INTERP_BILINEAR);
    g_object_unref(pixbuf);
    pixbuf = scaled;
    if (!pixbuf) return nullptr;
  }
  auto surface = surfaceFromPixbuf(pixbuf);
  g_object_unref(pixbuf);
  if (!surface) return nullptr;
  const bool spilled = source && imageSpill::write(*source, surface.get());
  return keep(key, std::move(surface), spilled);
}

void DecodedImageCache::forget(const std::string& path) {
  const std::string prefix = path + '\n';
  std::lock_guard lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end();)
    if (it->first.compare(0, prefix.size(), prefix) == 0) {
      held_ -= it->second->bytes;
      it = entries_.erase(it);
    } else {
      ++it;
    }
}

void DecodedImageCache::trimLocked(const Decode* keep) {
  // Only decodes no one else holds count against the budget; `keep`, being drawn, stays.
  const auto loose = [](const Decode& decode) { return decode.surface.use_count() <= 1; };
  std::size_t looseBytes = 0;
  for (const auto& entry : entries_)
    if (loose(*entry.second)) looseBytes += entry.second->bytes;
  // What comes back mapped goes first, the least recently drawn first; then the same of the rest.
  const auto before = [](const Decode& a, const Decode& b) {
    if (a.spilled != b.spilled) return a.spilled;
    return a.lastUse.load(std::memory_order_relaxed) < b.lastUse.load(std::memory_order_relaxed);
  };
  while (looseBytes > budget_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.get() != keep && loose(*it->second) && (oldest == entries_.end() || before(*it->second, *oldest->second)))
        oldest = it;
    if (oldest == entries_.end()) break;
    looseBytes -= oldest->second->bytes;
    held_ -= oldest->second->bytes;
    entries_.erase(oldest);
  }
}

void DecodedImageCache::setByteBudget(std::size_t bytes) {
  std::lock_guard lock(mutex_);
  budget_ = bytes;
  trimLocked(nullptr);
}

void DecodedImageCache::trim() {
  std::lock_guard lock(mutex_);
  trimLocked(nullptr);
}

std::vector<std::shared_ptr<cairo_surface_t>> DecodedImageCache::drawnNow(std::size_t byteLimit) const {
  std::lock_guard lock(mutex_);
  std::vector<const Decode*> held;
  for (const auto& entry : entries_)
    if (entry.second->surface.use_count() > 1) held.push_back(entry.second.get());
  std::sort(held.begin(), held.end(), [](const Decode* a, const Decode* b) {
    return a->lastUse.load(std::memory_order_relaxed) > b->lastUse.load(std::memory_order_relaxed);
  });
  // One that does not fit leaves room for smaller ones drawn before it.
  std::vector<std::shared_ptr<cairo_surface_t>> drawn;
  std::size_t bytes = 0;
  for (const Decode* decode : held)
    if (decode->bytes <= byteLimit - bytes) {
      bytes += decode->bytes;
      drawn.push_back(decode->surface);
    }
  return drawn;
}

std::size_t DecodedImageCache::bytesHeld() const {
  std::lock_guard lock(mutex_);
  return held_;
}

void DecodedImageCache::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  held_ = 0;
}

}  // namespace ui
