#include "WebImage/ImageCache.h"

#include "Foundation/AtomicFile.h"
#include "Foundation/Folders.h"
#include "Foundation/HashedFileName.h"
#include "UIKit/Drawing/ImageJPEG.h"

namespace webimage {

ImageCache& ImageCache::sharedImageCache() {
  static ImageCache cache;
  return cache;
}

std::string ImageCache::fileNameForKey(const std::string& key) { return foundation::hashedFileName(key, ".jpg"); }

void ImageCache::storeImage(const ui::ImagePtr& image, const std::string& key, bool toDisk) {
  if (!image || key.empty()) return;
  memory_[key] = image;
  if (!toDisk) return;
  const auto caches = foundation::Folders::cachesDirectory();
  if (!caches) return;
  const auto folder = foundation::Folders::ensureDirectory(caches.path / "images");
  const auto bytes = ui::jpegRepresentation(*image, 0.9);
  if (folder && bytes) foundation::writeFileAtomically(folder.path / fileNameForKey(key), *bytes);
}

ui::ImagePtr ImageCache::imageFromMemoryCacheForKey(const std::string& key) const {
  const auto it = memory_.find(key);
  return it == memory_.end() ? nullptr : it->second;
}

ui::ImagePtr ImageCache::imageFromDiskCacheForKey(const std::string& key) const {
  const auto caches = foundation::Folders::cachesDirectory();
  if (!caches) return nullptr;
  const auto file = caches.path / "images" / fileNameForKey(key);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return nullptr;
  return ui::Image::fromFile(file.string());
}

ui::ImagePtr ImageCache::imageFromCacheForKey(const std::string& key) {
  if (auto image = imageFromMemoryCacheForKey(key)) return image;
  auto image = imageFromDiskCacheForKey(key);
  if (image) memory_[key] = image;
  return image;
}

}  // namespace webimage
