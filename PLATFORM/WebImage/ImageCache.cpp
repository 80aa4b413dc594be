#include "WebImage/ImageCache.h"

#include "Foundation/AtomicFile.h"
#include "Foundation/Folders.h"
#include "Foundation/HashedFileName.h"


namespace webimage {

ImageCache& ImageCache::sharedImageCache() {
  static ImageCache cache;
  return cache;
}

// The file keeps its old name; what it holds is told by its bytes, not its name.
std::string ImageCache::fileNameForKey(const std::string& key) { return foundation::hashedFileName(key, ".jpg"); }

void ImageCache::storeImage(const ui::ImagePtr& image, const std::string& key, bool toDisk) {
  if (!image || key.empty()) return;
  ui::ImagePtr kept = image;
  if (!image->encodedBytes())  // a picture made here (an upload): its pixels, losslessly
    if (auto png = image->pngData(); !png.empty())
      if (auto encoded = ui::Image::fromEncoded(std::move(png), image->scale())) kept = std::move(encoded);
  memory_[key] = kept;
  const auto* bytes = kept->encodedBytes();
  if (!toDisk || !bytes) return;
  const auto caches = foundation::Folders::cachesDirectory();
  if (!caches) return;
  const auto folder = foundation::Folders::ensureDirectory(caches.path / "images");
  if (folder)
    foundation::writeFileAtomically(folder.path / fileNameForKey(key), 
                                   std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

ui::ImagePtr ImageCache::imageFromMemoryCacheForKey(const std::string& key) const {
  const auto it = memory_.find(key);
  return it == memory_.end() ? nullptr : it->second;
}

ui::ImagePtr ImageCache::imageFromDiskCacheForKey(const std::string& key) const {
  const auto caches = foundation::Folders::cachesDirectory();
  if (!caches) return nullptr;
  const auto read = foundation::readWholeFile(caches.path / "images" / fileNameForKey(key));
  if (read.outcome != foundation::FileContents::Outcome::Read) return nullptr;
  return ui::Image::fromEncoded({read.data.begin(), read.data.end()});
}

ui::ImagePtr ImageCache::imageFromCacheForKey(const std::string& key) {
  if (auto image = imageFromMemoryCacheForKey(key)) return image;
  auto image = imageFromDiskCacheForKey(key);
  if (image) memory_[key] = image;
  return image;
}

}  // namespace webimage
