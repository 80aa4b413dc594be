#pragma once
// The image loader's cache: pictures by address in memory and, when asked, on disk under the
// Caches folder (a file named by a hash of the address, so no address can choose a path). A
// picture stored here is shown later without a download. Main thread only.

#include "UIKit/Drawing/Image.h"

#include <map>
#include <string>

namespace webimage {

class ImageCache {
 public:
  static ImageCache& sharedImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  void storeImage(const ui::ImagePtr& image, const std::string& key, bool toDisk);
  // From memory, else from disk (then kept in memory); none when neither holds it.
  ui::ImagePtr imageFromCacheForKey(const std::string& key);
  ui::ImagePtr imageFromMemoryCacheForKey(const std::string& key) const;
  ui::ImagePtr imageFromDiskCacheForKey(const std::string& key) const;
  void clearMemory() { memory_.clear(); }
  // Forgets the picture in memory (a copy on disk stays).
  void removeImageFromMemoryForKey(const std::string& key) { memory_.erase(key); }

 private:
  ImageCache() = default;
  static std::string fileNameForKey(const std::string& key);

  std::map<std::string, ui::ImagePtr> memory_;
};

}  // namespace webimage
