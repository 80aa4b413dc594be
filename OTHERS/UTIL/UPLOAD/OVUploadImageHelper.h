#pragma once
// Picking a picture (the quick-preview sheet with camera and album, or the photo library at once)
// and uploading a picture or a recorded file to "/common/upload" with a progress HUD on a given
// view, handing back the address the back end stored it under. The caller's type number becomes
// the "uploadType" text. Class operations only, no state; main thread only.

#include "Photos/PhotoPicker.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/View.h"
#include "UIKit/Controllers/ViewController.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The crop ratio the picker offers, labelled "%g : %g".
photos::ClipRatio GetClipRatio(std::int64_t width, std::int64_t height);

class OVUploadImageHelper {
 public:
  OVUploadImageHelper() = delete;

  using PickCompletion = std::function<void(const std::vector<ui::ImagePtr>& images)>;
  // The uploaded image (images only), the stored file's address (none on failure) and the failure
  // message (none on success).
  using UploadCompletion = std::function<void(const ui::ImagePtr& image, const std::optional<std::string>& url,
                                              const std::optional<std::string>& message)>;

  // 0 "PROFILE_PHOTO" ... 9 "CHAT_MESSAGE_AUDIO".
  static const std::map<std::uint64_t, std::string>& uploadImageTypeDic();
  // Square crop is offered exactly for the profile photo, avatar and chat-identity types.
  static bool isSquareCropType(std::uint64_t type) { return type == 0 || type == 1 || type == 7; }

  // Picks one image (square crop by type) and uploads it with the screen's view as HUD view. An
  // empty pick calls the completion with nothing; a cancelled picker calls nothing.
  static void selectAndUploadImageWithType(std::uint64_t type, const ui::ViewControllerPtr& sender,
                                           std::function<void(const ui::ImagePtr&)> onSelctImageBlock,
                                           UploadCompletion completionClosure);
  static void doUploadImage(const ui::ImagePtr& image, std::uint64_t type, const ui::ViewPtr& hudView,
                            UploadCompletion completionClosure);
  static void doUploadDataWithPath(const std::string& path, std::uint64_t type, const ui::ViewPtr& hudView,
                                   UploadCompletion completionClosure);

  static void doImageSelectOnSender(const ui::ViewControllerPtr& sender, int maxSelect, bool isAvatar,
                                    PickCompletion completionClosure);
  static void directToAlbumsDoImageSelectOnSender(const ui::ViewControllerPtr& sender,
                                                  PickCompletion completionClosure);

  // The settings the quick-preview picker gets, public for the tests.
  static photos::PhotoPickerRequest previewRequest(int maxSelect, bool isAvatar);
};
