#include "UTIL/IMAGELOADER/OVImageDownloader.h"

#include "Foundation/URLComponents.h"
#include "UTIL/QDLNetWorkManager/QDLNetWorkManager.h"

void OVImageDownloader::downloadImageWithURL(const std::string& url, Completion completion) {
  const auto components = foundation::URLComponents::fromString(url);
  const bool web = components && (components->scheme() == "http" || components->scheme() == "https") &&
                   components->host() && !components->host()->empty();
  if (!web) {
    if (completion) completion(std::nullopt);
    return;
  }
  QDLNetWorkManager::sharedInstance().requestWithUrl(
      url, std::nullopt, std::nullopt, "GET", {},
      [completion = std::move(completion)](std::optional<std::string> data, std::optional<QDLNetWorkError>) {
        if (completion) completion(std::move(data));
      });
}
