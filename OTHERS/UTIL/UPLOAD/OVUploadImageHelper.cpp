#include "UTIL/UPLOAD/OVUploadImageHelper.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "NETWORK/OVCommonNetwork.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "RUNINFO/OVSessionState.h"

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Views/ProgressHUD.h"
#include "WebImage/ImageCache.h"

#include <set>

namespace {

std::optional<std::string> uploadTypeText(std::uint64_t type) {
  const auto& table = OVUploadImageHelper::uploadImageTypeDic();
  const auto it = table.find(type);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

// The HUD of `view`, switched to the upload's look.
void showUploadHUD(const ui::ViewPtr& view) {
  if (!view) return;
  auto hud = hudForView(view);
  hud->setMode(ui::ProgressHUD::Mode::Indeterminate);
  hud->label()->setText("Uploading...");
  hud->label()->setTextColor(ui::Color::white(1));
}

void hideUploadHUD(const ui::ViewPtr& view) {
  if (!view) return;
  if (auto hud = ui::ProgressHUD::forView(*view)) hud->hideAnimated(false);
}

// The first address of a 200 answer whose data is a list of texts; none otherwise.
std::optional<std::string> storedAddress(const OVResponse& response) {
  if (response.responseCode != 200 || !response.responseData.is_array()) return std::nullopt;
  const auto& list = response.responseData.get_array();
  if (list.empty() || !list.front().is_string()) return std::nullopt;
  return std::string(list.front().get_string());
}

void fail(const ui::ViewPtr& hudView, const OVResponse& response, const OVUploadImageHelper::UploadCompletion& completion) {
  if (completion) completion(nullptr, std::nullopt, response.responseMessage);
  hideUploadHUD(hudView);
  if (hudView) ov_showHUDMessage(hudView, response.responseMessage);
}

constexpr std::uint64_t kUploadIdentityType = 3;

// Identity photos are personal data: kept in memory only, under these addresses, and dropped at
// sign-out.
std::set<std::string>& uploadIdentityKeys() {
  static std::set<std::string> keys;
  return keys;
}

void uploadForgetIdentityPhotosAtSignOut() {
  // Kept for the life of the process (never destroyed, so exit order does not matter); volatile, so
  // the optimiser keeps the pointer (it is never read) and the leak check still finds the token.
  static foundation::NotificationCenter::Token* volatile token = new foundation::NotificationCenter::Token(foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserLoginStateChangeNotification", [](const foundation::Notification&) {
        if (OVSessionState::isLogin()) return;
        for (const auto& key : uploadIdentityKeys()) webimage::ImageCache::sharedImageCache().removeImageFromMemoryForKey(key);
        uploadIdentityKeys().clear();
      }));
  (void)token;
}

void uploadCacheImage(const ui::ImagePtr& image, const std::string& address, std::uint64_t type) {
  if (type != kUploadIdentityType) {
    webimage::ImageCache::sharedImageCache().storeImage(image, address, true);
    return;
  }
  uploadForgetIdentityPhotosAtSignOut();
  uploadIdentityKeys().insert(address);
  webimage::ImageCache::sharedImageCache().storeImage(image, address, false);
}

// The end of an upload: the stored address, or the failure. `image` is what was sent, none for a
// file; an image is cached under its new address.
void finishUpload(const OVResponse& response, const ui::ImagePtr& image, std::uint64_t type, const ui::ViewPtr& hudView,
                  const OVUploadImageHelper::UploadCompletion& completion) {
  hideUploadHUD(hudView);
  const auto address = storedAddress(response);
  if (!address) {
    fail(hudView, response, completion);
    return;
  }
  if (image) uploadCacheImage(image, *address, type);
  if (hudView) ov_dismissHUDLoading(hudView);
  if (completion) completion(image, address, std::nullopt);
}

void presentPicker(const photos::PhotoPickerRequest& request, const ui::ViewControllerPtr& sender,
                   OVUploadImageHelper::PickCompletion completionClosure) {
  photos::PhotoPicker::make()->present(
      request, sender,
      [completionClosure = std::move(completionClosure)](std::vector<ui::ImagePtr> images, bool) {
        if (completionClosure) completionClosure(images);
      },
      [] {});
}

}  // namespace

photos::ClipRatio GetClipRatio(std::int64_t width, std::int64_t height) {
  return {static_cast<double>(width), static_cast<double>(height), "%g : %g"};
}

const std::map<std::uint64_t, std::string>& OVUploadImageHelper::uploadImageTypeDic() {
  static const std::map<std::uint64_t, std::string> table = {
      {0, "PROFILE_PHOTO"},      {1, "AVATAR"},           {2, "MOMENTS"},         {3, "USER_IDENTITY"},
      {4, "FEED_BACK"},          {5, "AGENT_FEED_BACK"},  {6, "AGENT_EVALUATION"}, {7, "IM_PROFILE_PHOTO"},
      {8, "CHAT_MESSAGE_IMAGE"}, {9, "CHAT_MESSAGE_AUDIO"},
  };
  return table;
}

photos::PhotoPickerRequest OVUploadImageHelper::previewRequest(int maxSelect, bool isAvatar) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  photos::PhotoPickerRequest request;
  request.style = photos::PhotoPickerRequest::Style::PreviewSheet;
  request.animated = true;
  request.maxSelectCount = maxSelect;
  request.maxPreviewCount = 10;
  request.navigationBarColor = theme.navigationBackgroundColor;
  request.navigationTitleColor = theme.titleColor;
  request.allowRecordVideo = false;
  request.allowSelectVideo = false;
  request.languageCode = "en";
  if (isAvatar) {
    request.editAfterSelect = true;
    request.clipRatios = {GetClipRatio(1, 1)};
    request.saveEditedImageToAlbum = false;
  }
  return request;
}

void OVUploadImageHelper::doImageSelectOnSender(const ui::ViewControllerPtr& sender, int maxSelect, bool isAvatar,
                                                PickCompletion completionClosure) {
  presentPicker(previewRequest(maxSelect, isAvatar), sender, std::move(completionClosure));
}

void OVUploadImageHelper::directToAlbumsDoImageSelectOnSender(const ui::ViewControllerPtr& sender,
                                                              PickCompletion completionClosure) {
  auto request = previewRequest(1, false);
  request.style = photos::PhotoPickerRequest::Style::Library;
  request.allowTakePhotoInLibrary = false;
  presentPicker(request, sender, std::move(completionClosure));
}

void OVUploadImageHelper::selectAndUploadImageWithType(std::uint64_t type, const ui::ViewControllerPtr& sender,
                                                       std::function<void(const ui::ImagePtr&)> onSelctImageBlock,
                                                       UploadCompletion completionClosure) {
  std::weak_ptr<ui::ViewController> weakSender = sender;
  doImageSelectOnSender(
      sender, 1, isSquareCropType(type),
      [type, weakSender, onSelctImageBlock = std::move(onSelctImageBlock),
       completionClosure = std::move(completionClosure)](const std::vector<ui::ImagePtr>& images) {
        if (!images.empty() && images.front()) {
          if (onSelctImageBlock) onSelctImageBlock(images.front());
          auto sender = weakSender.lock();
          doUploadImage(images.front(), type, sender ? sender->view() : nullptr, completionClosure);
          return;
        }
        if (completionClosure) completionClosure(nullptr, std::nullopt, std::nullopt);
      });
}

void OVUploadImageHelper::doUploadImage(const ui::ImagePtr& image, std::uint64_t type, const ui::ViewPtr& hudView,
                                        UploadCompletion completionClosure) {
  showUploadHUD(hudView);
  if (!image) {
    OVResponse failure = OVResponse::failure();
    fail(hudView, failure, completionClosure);
    return;
  }
  OVCommonNetwork::doUploadImage(
      *image, uploadTypeText(type), 0.7, std::nullopt, nullptr,
      [image, type, hudView, completionClosure = std::move(completionClosure)](const OVResponse& response) {
        finishUpload(response, image, type, hudView, completionClosure);
      });
}

void OVUploadImageHelper::doUploadDataWithPath(const std::string& path, std::uint64_t type, const ui::ViewPtr& hudView,
                                               UploadCompletion completionClosure) {
  showUploadHUD(hudView);
  OVCommonNetwork::doUploadDataWithPath(
      path, uploadTypeText(type), nullptr,
      [type, hudView, completionClosure = std::move(completionClosure)](const OVResponse& response) {
        finishUpload(response, nullptr, type, hudView, completionClosure);
      });
}
