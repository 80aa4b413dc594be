#pragma once
// The image loader's cache: pictures by address in memory and, when asked, on disk under the
// Caches folder (a file named by a hash of the address, so no address can choose a path). A
// picture stored here is shown later without a download. Pictures are kept as encoded bytes (as
// downloaded, else lossless PNG) and decoded when drawn through the shared budgeted cache of
// decodes, so the pixels of pictures not drawn can be dropped; the disk copy is the same bytes,
// so a picture read back looks the same, alpha included. It also remembers the addresses whose
// download failed, so redraws do not fetch them again until the app forgets them (a screen opens).
// Main thread only.

#include "UIKit/Drawing/Image.h"

#include <map>
#include <set>
#include <string>

namespace webimage {

class ImageCache {
 public:
  static ImageCache& sharedImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // Keeps `image` as bytes: what comes back is the same picture, not necessarily the same object.
  void storeImage(const ui::ImagePtr& image, const std::string& key, bool toDisk);
  // From memory, else from disk (then kept in memory); none when neither holds it.
  ui::ImagePtr imageFromCacheForKey(const std::string& key);
  ui::ImagePtr imageFromMemoryCacheForKey(const std::string& key) const;
  ui::ImagePtr imageFromDiskCacheForKey(const std::string& key) const;
  void clearMemory() { memory_.clear(); }
  // Forgets the picture in memory (a copy on disk stays).
  void removeImageFromMemoryForKey(const std::string& key) { memory_.erase(key); }

  // Failed downloads ---
  void rememberFailedKey(const std::string& key) { failed_.insert(key); }
  bool hasFailedForKey(const std::string& key) const { return failed_.count(key) != 0; }
  void forgetFailedKeys() { failed_.clear(); }

 private:
  ImageCache() = default;
  static std::string fileNameForKey(const std::string& key);

  std::map<std::string, ui::ImagePtr> memory_;
  std::set<std::string> failed_;
};

}  // namespace webimage
