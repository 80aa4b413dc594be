#include "COMPONENT/PHOTO/OVPhotoBroswer.h"

#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "Photos/PhotoBrowserController.h"
#include "Photos/PhotoNavigationController.h"
#include "RUNINFO/OVApplicationThemeManager.h"

#include <memory>

namespace {

// The downloader never answers an address it refuses; the viewer must hear of it to stop its
// spinner and show the placeholder.
void loadNetworkImage(const std::string& url, photos::PhotoConfiguration::ImageCompletion completion) {
  if (!OVImageDownloader::acceptsMessageURL(url)) {
    completion(nullptr);
    return;
  }
  OVImageDownloader::sharedDownloader().downloadImageWithURL(url, std::move(completion));
}

}  // namespace

void OVPhotoBroswer::showImageBrowser(const ui::ViewControllerPtr& presenting, const std::vector<std::string>& photos,
                                      size_t selectIndex) {
  if (!presenting) return;

  std::vector<photos::PhotoModel> models;
  models.reserve(photos.size());
  for (const std::string& url : photos) models.push_back({url, photos::PhotoKind::NetworkImage});
  const size_t index = selectIndex < photos.size() ? selectIndex : 0;

  auto viewer = std::make_shared<photos::PhotoBrowserController>(std::move(models), index);
  viewer->setHideToolBar(true);

  const auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& configuration = photos::PhotoConfiguration::defaultConfiguration();
  configuration->navigationTitleColor = theme.titleColor;
  configuration->navigationBarColor = theme.backgroundColor;
  configuration->statusBarStyle = ui::StatusBarStyle::LightContent;
  configuration->allowRecordVideo = false;
  configuration->allowSelectVideo = false;
  configuration->languageType = photos::PhotoLanguage::English;
  configuration->networkImageLoader = loadNetworkImage;

  auto navigation =
      std::make_shared<photos::PhotoNavigationController>(viewer, configuration, ui::StatusBarStyle::LightContent);
  std::weak_ptr<photos::PhotoNavigationController> weakNavigation = navigation;
  viewer->setCancelBlock([weakNavigation] {
    if (auto nav = weakNavigation.lock()) nav->dismissViewController(true);
  });
  presenting->presentViewController(navigation, true);
}
