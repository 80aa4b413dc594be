#include "NETWORK/OVCommonNetwork.h"

#include "Foundation/Assert.h"
#include "UIKit/Drawing/ImageJPEG.h"

#include <array>
#include <filesystem>

namespace {

QDLTask uploadWith(const std::optional<std::string>& type, const std::optional<OVModelClass>& modelClass,
                   const std::function<QDLTask(const QDLParams&, const QDLHeaders&, QDLCompletion)>& send,
                   OVCompletionClosure completion) {
  const auto url = OVBaseNetwork::urlWithSuffixPath("/common/upload");
  OV_ASSERT(url.has_value(), "url can not be nil");
  const QDLHeaders headers = OVBaseNetwork::generateRequestHeader();
  auto auth = headers.find("Authorization");
  std::string sentToken;
  if (auth != headers.end() && auth->second.rfind("Bearer ", 0) == 0) sentToken = auth->second.substr(7);
  return send(QDLParams{{"uploadType", type.value_or("")}}, headers,
              [modelClass, completion = std::move(completion), sentToken, url = *url](
                  std::optional<std::string> body, std::optional<QDLNetWorkError> error) {
                OVBaseNetwork::parseOCResponseObject(std::move(body), modelClass, error, completion, sentToken, url);
              });
}

}  // namespace

std::string OVCommonNetwork::joinedKeys(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& key : keys) out += key + ",";
  if (!out.empty()) out.pop_back();
  return out;
}

QDLTask OVCommonNetwork::getCommonSwitchWithTypes(const std::vector<std::string>& types, OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/common/switch/getSwitchList"), QDLParams{{"types", joinedKeys(types)}},
                          OVGETMODE, std::nullopt, std::move(completion));
}

QDLTask OVCommonNetwork::updateCommonSwitchWithType(const std::string& type, bool status, OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/common/switch/updateSwitch"),
                          QDLParams{{"type", type}, {"status", status ? "ENABLE" : "DISABLE"}}, OVPUTMODE, std::nullopt,
                          std::move(completion));
}

QDLTask OVCommonNetwork::profitPostList(std::int64_t pageNo, std::int64_t pageSize,
                                        const std::optional<OVModelClass>& modelClass, OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/front/common/profitPost"),
                          QDLParams{{"pageNo", std::to_string(pageNo)}, {"pageSize", std::to_string(pageSize)}},
                          OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVCommonNetwork::updateFCMToken(const std::string& token, OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/front/common/fcmToken"), QDLParams{{"token", token}}, OVPUTMODE,
                          std::nullopt, std::move(completion));
}

QDLTask OVCommonNetwork::requestBannerWithType(const std::string& type, const std::optional<OVModelClass>& modelClass,
                                               OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/front/common/banner"), QDLParams{{"type", type}}, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVCommonNetwork::getServieSupportListWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                            OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/front/common/support"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVCommonNetwork::getFrontConfig(const std::vector<std::string>& keys, const std::optional<OVModelClass>& modelClass,
                                        OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/front/common/config"), QDLParams{{"keys", joinedKeys(keys)}}, OVGETMODE,
                          modelClass, std::move(completion));
}

QDLTask OVCommonNetwork::getFrontConfigText(const std::vector<std::string>& keys,
                                            const std::optional<OVModelClass>& modelClass,
                                            OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/front/common/text"), QDLParams{{"keys", joinedKeys(keys)}}, OVGETMODE,
                          modelClass, std::move(completion));
}

QDLTask OVCommonNetwork::checkVersionUpdateWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                          OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/front/common/update"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVCommonNetwork::startAppWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/front/common/start"), std::nullopt, OVPUTMODE, modelClass,
                          std::move(completion));
}

QDLTask OVCommonNetwork::getCommonMenuWithModelClass(const std::optional<OVModelClass>& modelClass, std::uint64_t type,
                                                     OVCompletionClosure completion) {
  static constexpr std::array<const char*, 3> kPlaces = {"INDEX", "MINE", "MINE_SERVICE"};
  OV_ASSERT(type < kPlaces.size(), "menu index outside 0-2");
  return doRequestWithUrl(urlWithSuffixPath("/front/common/menu"), QDLParams{{"type", kPlaces[type]}}, OVGETMODE,
                          modelClass, std::move(completion));
}

QDLTask OVCommonNetwork::doUploadImage(const ui::Image& image, const std::optional<std::string>& type, double compression,
                                       const std::optional<OVModelClass>& modelClass, QDLProgress onProgressBlock,
                                       OVCompletionClosure completion) {
  const std::optional<std::string> jpegBytes = ui::jpegRepresentation(image, compression);
  return uploadWith(
      type, modelClass,
      [&](const QDLParams& fields, const QDLHeaders& headers, QDLCompletion done) {
        return QDLNetWorkManager::sharedInstance().doUploadWithUrl(*urlWithSuffixPath("/common/upload"), jpegBytes,
                                                                   fields, headers, onProgressBlock, std::move(done));
      },
      std::move(completion));
}

QDLTask OVCommonNetwork::doUploadDataWithPath(const std::string& path, const std::optional<std::string>& type,
                                              QDLProgress onProgressBlock, OVCompletionClosure completion) {
  const std::map<std::string, std::string> part = {
      {"name", "file"}, {"fileName", std::filesystem::path(path).filename().string()}, {"mimeType", "audio/amr"}};
  return uploadWith(
      type, std::nullopt,
      [&](const QDLParams& fields, const QDLHeaders& headers, QDLCompletion done) {
        return QDLNetWorkManager::sharedInstance().doUploadWithUrlFileURL(*urlWithSuffixPath("/common/upload"), path,
                                                                          fields, part, headers, onProgressBlock,
                                                                          std::move(done));
      },
      std::move(completion));
}
