#include "LIVE/OVLiveStreamingManager.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/Bundle.h"
#include "Foundation/PropertyList.h"
#include "LIVE/API/OVLiveStreamingNetService.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

constexpr int kCustomExpressionCount = 27;

void showTip(const ui::ViewControllerPtr& screen, const std::string& key) {
  auto ok = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 1, nullptr);
  OVPopup::viewWithTitle(std::nullopt, OVLocalizedString(key), {ok})->ov_showAlertPopupOn(screen);
}

}  // namespace

OVLiveStreamingManager& OVLiveStreamingManager::sharedManager() {
  static OVLiveStreamingManager manager;
  return manager;
}

OVLiveStreamingManager::OVLiveStreamingManager() {
  emojis_ = emojisFromFile(foundation::Bundle::pathForResource("Emoji", "plist"));
  for (int i = 0; i < kCustomExpressionCount; ++i) {
    imageNames_.push_back("icon_expression_custom_" + std::to_string(i));
    codes_.push_back("[emo&" + std::to_string(i) + ";]");
  }
}

std::optional<std::vector<std::string>> OVLiveStreamingManager::emojisFromFile(
    const std::optional<std::filesystem::path>& file) {
  if (!file) return std::nullopt;
  auto text = foundation::Bundle::readFile(*file);
  if (!text) return std::nullopt;
  return foundation::stringArrayFromPropertyList(*text);
}

bool OVLiveStreamingManager::isCustomExpression(const std::string& text) const {
  return expressionImageName(text).has_value();
}

std::optional<std::string> OVLiveStreamingManager::expressionImageName(const std::string& text) const {
  for (size_t i = 0; i < codes_.size(); ++i)
    if (codes_[i] == text) return imageNames_[i];
  return std::nullopt;
}

ui::Color OVLiveStreamingManager::livingTagBackgourdColorForType(std::uint64_t) {
  return OVApplicationThemeManager::sharedManager().mainColor;
}

std::optional<std::string> OVLiveStreamingManager::livingTagTextForType(std::uint64_t type) {
  switch (type) {
    case 0: return OVLocalizedString("Living_Live_Straeming");
    case 1: return OVLocalizedString("Living_Boradcast");
    case 2: return OVLocalizedString("Living_Playback");
    default: return std::nullopt;
  }
}

ui::Color OVLiveStreamingManager::livingTagTextColorForType(std::uint64_t) {
  return OVApplicationThemeManager::sharedManager().titleColor_new;
}

ui::Size OVLiveStreamingManager::livingTagSizeForType(std::uint64_t type) {
  return type == 0 ? ui::Size{60, 18} : ui::Size{42, 18};
}

ui::ImagePtr OVLiveStreamingManager::livingTagImageForType(std::uint64_t type) {
  return type == 0 ? ui::Image::named("icon_living_bg") : nullptr;
}

void OVLiveStreamingManager::handleChatCellTextWithCellLabel(ui::Label& label, double indent, const std::string& content) {
  ui::TextAttributes paragraph;
  paragraph.paragraphStyle = ui::ParagraphStyle{.lineSpacing = 3, .firstLineHeadIndent = indent};
  if (auto image = sharedManager().expressionImageName(content)) {
    ui::AttributedString text(" ", paragraph);
    auto attachment = ui::AttributedString::withAttachment({ui::Image::named(*image), ui::Rect{0, 0, 15, 15}});
    attachment.addAttributes({0, attachment.length()}, paragraph);
    text.append(attachment);
    label.setAttributedText(std::move(text));
    return;
  }
  label.setAttributedText(ui::AttributedString(content, paragraph));
}

void OVLiveStreamingManager::subscribeWithId(std::int64_t columnId, bool flag, std::function<void()> completion) {
  std::weak_ptr<ui::ViewController> screen = OVRouter::currentViewController();
  if (!OVCustomerManager::sharedManager().isLogin()) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"));
    return;
  }
  if (auto shown = screen.lock()) ov_showHUDLoading(shown->view());
  OVLiveStreamingNetService::subscribeWithId(columnId, flag, [screen, flag, completion](const OVResponse& response) {
    auto shown = screen.lock();
    if (shown) ov_dismissHUDLoading(shown->view());
    if (response.responseCode != 200) return;
    if (flag && shown) showTip(shown, "Living_Subscribe_Tip");
    if (completion) completion();
  });
}

bool OVLiveStreamingManager::handleEmojiKeyboard(const ui::ViewControllerPtr& screen) {
  if (screen) showTip(screen, "Living_Keyboad_Emoji_Setting_Tip");
  return false;
}
