#pragma once
// Shared services of the live-stream feature: the live-room emoji list and the 27 custom
// expressions, how a room chat line renders its content, the look of the broadcast-kind tag on
// live cards, and the column subscription with its log-in gate, HUD and confirmation. One per
// process, made on first use; main thread only.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class OVLiveStreamingManager {
 public:
  static OVLiveStreamingManager& sharedManager();
  OVLiveStreamingManager(const OVLiveStreamingManager&) = delete;
  OVLiveStreamingManager& operator=(const OVLiveStreamingManager&) = delete;

  // Expressions ---
  // The "Emoji" list as stored (non-lossy ASCII); none when the resource is missing or unreadable.
  const std::optional<std::vector<std::string>>& emojis() const { return emojis_; }
  // "icon_expression_custom_N" and "[emo&N;]" for N from 0 to 26, index for index.
  const std::vector<std::string>& customExpression1ImageNames() const { return imageNames_; }
  const std::vector<std::string>& customExpression1Codes() const { return codes_; }
  // Only a whole text equal to one code counts.
  bool isCustomExpression(const std::string& text) const;
  std::optional<std::string> expressionImageName(const std::string& text) const;
  // The list of an emoji file; none when there is no file or it is no list of texts.
  static std::optional<std::vector<std::string>> emojisFromFile(const std::optional<std::filesystem::path>& file);

  // Broadcast-kind tag: 0 live now, 1 announced, 2 recording; other kinds have no text ---
  static ui::Color livingTagBackgourdColorForType(std::uint64_t type);
  static std::optional<std::string> livingTagTextForType(std::uint64_t type);
  static ui::Color livingTagTextColorForType(std::uint64_t type);
  static ui::Size livingTagSizeForType(std::uint64_t type);
  static ui::ImagePtr livingTagImageForType(std::uint64_t type);

  // Room chat lines ---
  // The content with line spacing 3 and the first line `indent` points in; a content that is one
  // expression code becomes a space and its 15 x 15 picture on the baseline.
  static void handleChatCellTextWithCellLabel(ui::Label& label, double indent, const std::string& content);

  // Column subscription ---
  // Logged out: opens the log-in route and sends nothing. Otherwise the loading HUD on the screen
  // on top, POST "/live/orderColumn", and on code 200 the "Living_Subscribe_Tip" alert (when
  // subscribing) before `completion`; any other answer only removes the HUD.
  static void subscribeWithId(std::int64_t columnId, bool flag, std::function<void()> completion);

  // Whether a system emoji keyboard is installed; this platform has none, so it shows the hint.
  static bool handleEmojiKeyboard(const ui::ViewControllerPtr& screen);

 private:
  OVLiveStreamingManager();

  std::optional<std::vector<std::string>> emojis_;
  std::vector<std::string> imageNames_;
  std::vector<std::string> codes_;
};
