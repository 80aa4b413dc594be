#include "CATEGORY/UIImageView+WebCache.h"

#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "WebImage/ImageCache.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The address each view asked for last, so a late answer for an older one is dropped.
std::map<const ui::ImageView*, std::string>& wanted() {
  static std::map<const ui::ImageView*, std::string> table;
  return table;
}

// The views waiting for each address on its way: rows that redraw meanwhile wait for the one fetch.
std::map<std::string, std::vector<std::weak_ptr<ui::ImageView>>>& inFlight() {
  static std::map<std::string, std::vector<std::weak_ptr<ui::ImageView>>> table;
  return table;
}

void finish(const std::string& url, const ui::ImagePtr& image) {
  auto& cache = webimage::ImageCache::sharedImageCache();
  if (image) cache.storeImage(image, url, true);
  else cache.rememberFailedKey(url);
  const auto node = inFlight().extract(url);
  if (node.empty()) return;
  for (const auto& weak : node.mapped()) {
    auto target = weak.lock();
    if (!target) continue;
    auto it = wanted().find(target.get());
    if (it == wanted().end() || it->second != url) continue;
    wanted().erase(it);
    if (image) target->setImage(image);
  }
}

}  // namespace

ui::ImagePtr ov_loadingPlaceholderImage() {
  static const ui::ImagePtr tile = ui::Image::filled({1, 1}, ui::Color::rgb255(238, 238, 238));
  return tile;
}

void ov_setImageWithURL(const std::shared_ptr<ui::ImageView>& view, const std::string& url, ui::ImagePtr placeholder) {
  if (!view) return;
  auto& cache = webimage::ImageCache::sharedImageCache();
  if (auto cached = url.empty() ? nullptr : cache.imageFromCacheForKey(url)) {
    wanted().erase(view.get());
    view->setImage(std::move(cached));
    return;
  }
  view->setImage(placeholder ? std::move(placeholder) : ov_loadingPlaceholderImage());
  // Every picture address comes from the server or a peer: the message pictures' rule holds, and
  // an address that failed waits for the next screen.
  if (!OVImageDownloader::acceptsMessageURL(url) || cache.hasFailedForKey(url)) {
    wanted().erase(view.get());
    return;
  }
  wanted()[view.get()] = url;
  auto& waiting = inFlight()[url];
  const bool started = !waiting.empty();
  std::erase_if(waiting, [&](const std::weak_ptr<ui::ImageView>& w) { return w.expired() || w.lock() == view; });
  waiting.push_back(view);
  if (started) return;
  OVImageDownloader::sharedDownloader().downloadImageWithURL(url, [url](ui::ImagePtr image) { finish(url, image); });
}
