#include "CHAT/TOOL/OVIMTools.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/UIView+Snapshot.h"
#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "Media/CameraAuthorization.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/ImageView.h"

#include <array>
#include <memory>

bool OVIMTools::hasPermissionToGetCamera() {
  const auto status = media::cameraAuthorizationStatus();
  return status != media::CameraAuthorizationStatus::Restricted && status != media::CameraAuthorizationStatus::Denied;
}

void OVIMTools::createDefaultGroupImageWithImageUrl1(const std::string& imageUrl1, const std::string& imageUrl2,
                                                     std::function<void(ui::ImagePtr)> completion) {
  auto images = std::make_shared<std::array<ui::ImagePtr, 2>>();
  auto group = OVDispatchGroup::create();
  const std::array<const std::string*, 2> urls = {&imageUrl1, &imageUrl2};
  for (std::size_t i = 0; i < urls.size(); ++i) {
    // The downloader never answers an address it refuses, which would hold the group open.
    if (urls[i]->empty() || !OVImageDownloader::acceptsMessageURL(*urls[i])) continue;
    group->enter();
    OVImageDownloader::sharedDownloader().downloadImageWithURL(*urls[i], [images, group, i](ui::ImagePtr image) {
      (*images)[i] = std::move(image);
      group->leave();
    });
  }
  group->notify([images, completion = std::move(completion)] {
    auto composed = createDefaultGroupImageWithImage1((*images)[0], (*images)[1]);
    if (completion) completion(std::move(composed));
  });
}

ui::ImagePtr OVIMTools::createDefaultGroupImageWithImage1(const ui::ImagePtr& image1, const ui::ImagePtr& image2) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto canvas = std::make_shared<ui::View>(ui::Rect{{0, 0}, {50, 50}});
  canvas->setBackgroundColor(theme.backgroundColor);
  const std::array<std::pair<ui::ImagePtr, double>, 2> circles = {{{image1, 3}, {image2, 14}}};
  for (const auto& [image, origin] : circles) {
    auto circle = std::make_shared<ui::ImageView>(image ? image : ui::Image::named("icon_avatar_default"));
    circle->setFrame({{origin, origin}, {33, 33}});
    circle->setContentMode(ui::ContentMode::ScaleAspectFill);
    circle->setCornerRadius(16.5);
    circle->setClipsToBounds(true);
    circle->setBorderWidth(1.2);
    circle->setBorderColor(theme.backgroundColor);
    canvas->addSubview(circle);
  }
  return mx_snapshot(*canvas);
}
