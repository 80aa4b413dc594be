#include "CATEGORY/UIImageView+WebCache.h"

#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "WebImage/ImageCache.h"

#include <map>

namespace {

// The address each view asked for last, so a late answer for an older one is dropped.
std::map<const ui::ImageView*, std::string>& wanted() {
  static std::map<const ui::ImageView*, std::string> table;
  return table;
}

}  // namespace

void ov_setImageWithURL(const std::shared_ptr<ui::ImageView>& view, const std::string& url, ui::ImagePtr placeholder) {
  if (!view) return;
  auto& cache = webimage::ImageCache::sharedImageCache();
  if (auto cached = url.empty() ? nullptr : cache.imageFromCacheForKey(url)) {
    wanted().erase(view.get());
    view->setImage(std::move(cached));
    return;
  }
  view->setImage(std::move(placeholder));
  if (!OVImageDownloader::acceptsURL(url)) {
    wanted().erase(view.get());
    return;
  }
  wanted()[view.get()] = url;
  std::weak_ptr<ui::ImageView> weak = view;
  OVImageDownloader::sharedDownloader().downloadImageWithURL(url, [weak, url](ui::ImagePtr image) {
    auto target = weak.lock();
    if (!target) return;
    auto it = wanted().find(target.get());
    if (it == wanted().end() || it->second != url) return;
    wanted().erase(it);
    if (!image) return;
    webimage::ImageCache::sharedImageCache().storeImage(image, url, true);
    target->setImage(std::move(image));
  });
}
