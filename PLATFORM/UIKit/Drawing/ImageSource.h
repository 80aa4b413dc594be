#pragma once
// A bundle picture known by its files, one per scale variant ("@3x", "@2x", plain), and decoded
// only when it is drawn: the variant and pixel size the drawing needs, through one cache of
// decodes with a byte budget. A picture no view draws any more gives its pixels back, so the
// pictures of screens not shown cost their file names only. A web picture is kept the same way
// as its encoded bytes, and a picked photo too, decoded no larger than it is drawn. Any thread may
// use it.

#include "UIKit/Drawing/Geometry.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace ui {

// Device pixels per point of a drawing context (its current transform).
double drawScaleOf(cairo_t* cr);

struct ImageVariant;
class ImageSource;

// Decodes of bundle pictures shared by every view that draws them. A decode that a view on screen
// still holds stays (dropping it would free nothing); of the others, the least recently drawn are
// dropped once their bytes pass the budget, so the pictures of screens left behind go soon. Those
// that come back mapped (imageSpill) go before those that would be decoded again: a tab's icons
// outlast its banner, which returns at the cost of a mapping.
class DecodedImageCache {
 public:
  // Pictures no view holds: a few screens' icons and backgrounds to come back to, not more (a
  // phone counts these pages against the app; a decode again costs a moment on return).
  static constexpr std::size_t kDefaultByteBudget = 1u << 20;
  static DecodedImageCache& shared();

  // One decode: alive while the cache keeps it or anyone draws with it.
  struct Decode {
    std::shared_ptr<cairo_surface_t> surface;
    std::size_t bytes = 0;
    std::atomic<std::uint64_t> lastUse{0};
    // Mapped back from its pixels written aside (imageSpill): past the budget it goes before
    // those that would be decoded again.
    bool spilled = false;
  };

  // The picture at `path` decoded at `width` x `height` pixels; empty when it does not decode.
  std::shared_ptr<Decode> decode(const std::string& path, int width, int height);
  // The same for a variant, from its file or from its bytes.
  std::shared_ptr<Decode> decode(const ImageVariant& variant, int width, int height);
  // Drops every decode of `path` (its picture is gone).
  void forget(const std::string& path);
  // Marks a decode as drawn now, so the budget drops others first.
  void touch(Decode& decode) { decode.lastUse.store(++clock_, std::memory_order_relaxed); }
  void setByteBudget(std::size_t bytes);
  // Drops the decodes no one holds past the budget now, as a new decode would: for a holder that
  // has just let go, so a large picture left behind goes before the next screen's work.
  void trim();
  // Every decode the cache keeps, held by a view or not.
  std::size_t bytesHeld() const;
  // The pixels of the decodes someone draws with now, the most recently drawn first, as many as
  // fit in `byteLimit`: holding them keeps those decodes past the budget after their views let go
  // (a screen put away for a moment).
  std::vector<std::shared_ptr<cairo_surface_t>> drawnNow(std::size_t byteLimit = SIZE_MAX) const;
  void clear();

 private:
  void trimLocked(const Decode* keep);
  // The decode under `key`; on a miss, the loose decodes past the budget go first.
  std::shared_ptr<Decode> lookup(const std::string& key);
  // Keeps `surface` as the decode under `key`; the one kept first wins.
  std::shared_ptr<Decode> keep(const std::string& key, std::shared_ptr<cairo_surface_t> surface, bool spilled = false);
  friend class ImageSource;

  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<Decode>> entries_;
  std::atomic<std::uint64_t> clock_{0};
  std::size_t budget_ = kDefaultByteBudget;
  std::size_t held_ = 0;
};

// What a picture kept as bytes is decoded at when it is drawn.
enum class DecodeSize {
  Variant,  // its variant's pixels, none finer than the drawing's scale
  Whole,    // its own size whatever the drawing's, for pixels that were drawn scaled before
  Drawn,    // no more pixels than the drawing covers, in halves of its size (2, 4, 8): a photo's
            // thumbnail is decoded small, and a resize needs a new decode only past a half
};

struct ImageVariant {
  // The file, or for pictures kept as bytes a name of their own.
  std::string path;
  double scale = 1;
  int pixelWidth = 0;
  int pixelHeight = 0;
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // set for pictures kept as bytes
  DecodeSize decodeSize = DecodeSize::Variant;
  // For a part of a picture kept as bytes (pixelWidth x pixelHeight of it): where it lies in the
  // upright picture, and that picture's size.
  struct Part {
    int x = 0, y = 0, wholeWidth = 0, wholeHeight = 0;
  };
  std::optional<Part> part{};
};

// Pixels to draw with and how many of them make a point.
struct DecodedPixels {
  std::shared_ptr<cairo_surface_t> surface;
  double scale = 1;
};

class ImageSource {
 public:
  // The variants of `name` in `folder` whose headers read as pictures, finest first; none when
  // no file is a picture. Sources are kept by path, so every view naming a picture shares one.
  static std::shared_ptr<const ImageSource> find(const std::filesystem::path& folder, const std::string& name);
  // A picture kept as its encoded bytes (PNG, JPEG, GIF's first frame...), upright, decoded again
  // whenever the cache has dropped it. None when the bytes are not a picture.
  static std::shared_ptr<const ImageSource> fromBytes(std::vector<std::uint8_t> bytes, double scale,
                                                      DecodeSize decodeSize = DecodeSize::Variant);
  // The part `width` x `height` at `x`, `y` (pixels, within the picture) of a picture kept as
  // bytes: the same bytes, decoded when drawn from a decode of the picture at the halves of its
  // size that still cover the part at the drawn size. None for a bundle picture or a part outside.
  static std::shared_ptr<const ImageSource> partOf(const ImageSource& source, int x, int y, int width, int height);
  // The bytes of a picture kept as bytes; none for a bundle picture or a part (its bytes are the
  // whole picture's).
  const std::vector<std::uint8_t>* bytes() const { return primary().part ? nullptr : primary().bytes.get(); }

  // The finest variant: the size and scale the picture reports.
  const ImageVariant& primary() const { return variants_.front(); }
  // For drawing at `drawScale` device pixels per point, `drawnSize` points large (none: unknown,
  // as large as the picture): the coarsest variant at least that fine (else the finest), decoded
  // at no more pixels than the drawing uses. Empty when the file no longer decodes.
  DecodedPixels forScale(double drawScale, Size drawnSize = {}) const;
  // The finest variant decoded whole and kept while this source lives: for reading pixels and
  // for effects that make new pictures from these.
  cairo_surface_t* pinned() const;

  explicit ImageSource(std::vector<ImageVariant> variants) : variants_(std::move(variants)) {}
  ~ImageSource();
  ImageSource(const ImageSource&) = delete;
  ImageSource& operator=(const ImageSource&) = delete;

 private:
  std::vector<ImageVariant> variants_;
  mutable std::mutex mutex_;
  mutable std::shared_ptr<cairo_surface_t> pinned_;
  // The decode drawn last: drawing at that size again skips the shared cache's lookup.
  mutable std::weak_ptr<DecodedImageCache::Decode> lastDecode_;
  mutable const ImageVariant* lastVariant_ = nullptr;
  mutable int lastWidth_ = 0, lastHeight_ = 0;
};

}  // namespace ui
