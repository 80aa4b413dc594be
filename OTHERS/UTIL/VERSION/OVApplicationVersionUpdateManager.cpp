#include "UTIL/VERSION/OVApplicationVersionUpdateManager.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "NETWORK/OVCommonNetwork.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/VERSION/OVApplicationVersionAlertView.h"

#include "Foundation/Dispatch.h"

#include <cctype>
#include <climits>
#include <vector>

namespace {

std::vector<std::string> parts(const std::optional<std::string>& text) {
  std::vector<std::string> out;
  if (!text) return out;
  std::string::size_type start = 0;
  while (true) {
    const auto dot = text->find('.', start);
    out.push_back(text->substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return out;
}

// Leading blanks and a sign, then digits; anything else reads as 0. Saturates instead of
// overflowing.
long long integerValue(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    const int digit = text[i] - '0';
    if (value > (LLONG_MAX - digit) / 10) return negative ? LLONG_MIN : LLONG_MAX;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

}  // namespace

bool OVApplicationVersionUpdateManager::compareOldVersion(const std::optional<std::string>& oldVersion,
                                                          const std::optional<std::string>& newVersion) {
  const auto oldParts = parts(oldVersion), newParts = parts(newVersion);
  const auto count = std::max(oldParts.size(), newParts.size());
  for (std::size_t i = 0; i < count; ++i) {
    const long long o = i < oldParts.size() ? integerValue(oldParts[i]) : 0;
    const long long n = i < newParts.size() ? integerValue(newParts[i]) : 0;
    if (o < n) return true;
    if (o > n) return false;
  }
  return false;
}

void OVApplicationVersionUpdateManager::checkVersionUpdateOnController(
    const ui::ViewControllerPtr& controller, std::int64_t delay, bool showLoading,
    const std::optional<std::string>& noneUpdateToast) {
  if (showLoading && controller) ov_showHUDLoading(controller->view());
  std::weak_ptr<ui::ViewController> weak = controller;
  dispatch::main().after(static_cast<double>(delay), [weak, noneUpdateToast] {
    OVCommonNetwork::checkVersionUpdateWithModelClass(
        OVModelClass::of<OVApplicationVersionModel>(), [weak, noneUpdateToast](const OVResponse& response) {
          auto controller = weak.lock();
          if (!controller) return;
          ov_dismissHUDLoading(controller->view());
          auto model = response.model<OVApplicationVersionModel>();
          if (response.responseCode != 200 || !model) return;
          p_showVersionAlert(model, controller, noneUpdateToast);
        });
  });
}

void OVApplicationVersionUpdateManager::p_showVersionAlert(
    const std::shared_ptr<const OVApplicationVersionModel>& model, const ui::ViewControllerPtr& controller,
    const std::optional<std::string>& noneUpdateToast) {
  p_showVersionAlert(model, controller, noneUpdateToast, QDLDeviceInfo::appVersion());
}

void OVApplicationVersionUpdateManager::p_showVersionAlert(
    const std::shared_ptr<const OVApplicationVersionModel>& model, const ui::ViewControllerPtr& controller,
    const std::optional<std::string>& noneUpdateToast, const std::string& ownVersion) {
  if (!model) return;
  if (compareOldVersion(ownVersion, model->minVersion)) {
    OVApplicationVersionAlertView::showVersionUpdateAlert(controller, model, true, [] {});
  } else if (compareOldVersion(ownVersion, model->currentVersion)) {
    OVApplicationVersionAlertView::showVersionUpdateAlert(controller, model, false, [] {});
  } else if (noneUpdateToast && controller) {
    ov_showHUDMessage(controller->view(), *noneUpdateToast);
  }
}
