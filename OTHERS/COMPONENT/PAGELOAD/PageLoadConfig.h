#pragma once
// One page state: loading (animation only), or an image, a line of text and an optional button
// over a view whose content is missing. Ready-made states for loading, empty, failed and network
// error lists. A plain value object held by shared_ptr; main thread only.

#include "UIKit/Text/AttributedString.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PageLoadConfig {
 public:
  using Action = std::function<void()>;

  bool isLoading = false;
  std::optional<ui::AttributedString> titleAttr;  // none hides the text
  std::optional<std::string> imageName;           // none hides the image
  std::optional<std::string> buttonTitle;         // none hides the button
  Action buttonActionBlock;                       // after the cover is removed

  static std::shared_ptr<PageLoadConfig> config(bool isLoading, std::optional<ui::AttributedString> titleAttr,
                                                std::optional<std::string> imageName,
                                                std::optional<std::string> buttonTitle, Action buttonAction);
  static std::shared_ptr<PageLoadConfig> loadingConfig();
  static std::shared_ptr<PageLoadConfig> emptyConfig(Action block = {});
  // The empty state with `text` in the 14-point subtitle colour and no button.
  static std::shared_ptr<PageLoadConfig> emptyConfigWithTip(const std::string& text);
  static std::shared_ptr<PageLoadConfig> failedConfig(Action block = {});
  static std::shared_ptr<PageLoadConfig> netErrorConfig(Action block = {});
  static std::shared_ptr<PageLoadConfig> noMessageConfig(Action block = {});
  static std::shared_ptr<PageLoadConfig> noPositionConfig(Action block = {});
};
