#pragma once
// The REST service of application-wide data: switches, banners, front configuration and texts,
// customer-service channels, the version check, the start-up report, menus, the profit-post
// ticker, the push token, and the multipart uploads of images and files to "/common/upload"
// (with the same two headers as every request). Class operations only; completions on the main
// thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "UIKit/Drawing/Image.h"

#include <cstdint>
#include <string>
#include <vector>

class OVCommonNetwork : public OVBaseNetwork {
 public:
  static QDLTask getCommonSwitchWithTypes(const std::vector<std::string>& types, OVCompletionClosure completion);
  static QDLTask updateCommonSwitchWithType(const std::string& type, bool status, OVCompletionClosure completion);
  static QDLTask profitPostList(std::int64_t pageNo, std::int64_t pageSize, const std::optional<OVModelClass>& modelClass,
                                OVCompletionClosure completion);
  static QDLTask updateFCMToken(const std::string& token, OVCompletionClosure completion);
  static QDLTask requestBannerWithType(const std::string& type, const std::optional<OVModelClass>& modelClass,
                                       OVCompletionClosure completion);
  static QDLTask getServieSupportListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                    OVCompletionClosure completion);
  static QDLTask getFrontConfig(const std::vector<std::string>& keys, const std::optional<OVModelClass>& modelClass,
                                OVCompletionClosure completion);
  static QDLTask getFrontConfigText(const std::vector<std::string>& keys, const std::optional<OVModelClass>& modelClass,
                                    OVCompletionClosure completion);
  static QDLTask checkVersionUpdateWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                  OVCompletionClosure completion);
  static QDLTask startAppWithModelClass(const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion);
  // `type`: 0 "INDEX", 1 "MINE", 2 "MINE_SERVICE".
  static QDLTask getCommonMenuWithModelClass(const std::optional<OVModelClass>& modelClass, std::uint64_t type,
                                             OVCompletionClosure completion);

  // Uploads ---

  // The image as JPEG at `compression` (0 to 1), sent as the part "file" named "upload.png" of type
  // "image/png" (the names the back end has always received), beside the field "uploadType". An
  // image that cannot be encoded sends only the field.
  static QDLTask doUploadImage(const ui::Image& image, const std::optional<std::string>& type, double compression,
                               const std::optional<OVModelClass>& modelClass, QDLProgress onProgressBlock,
                               OVCompletionClosure completion);
  // The file at `path` as the part "file" named by its last path component, type "audio/amr"; an
  // unreadable file sends only "uploadType".
  static QDLTask doUploadDataWithPath(const std::string& path, const std::optional<std::string>& type,
                                      QDLProgress onProgressBlock, OVCompletionClosure completion);

  // "a,b,c": each key followed by ",", the last "," removed; "" for none.
  static std::string joinedKeys(const std::vector<std::string>& keys);
};
