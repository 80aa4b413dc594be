#include "HOME/VW/OVCountButtons.h"

#include "CATEGORY/NSString+Count.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "RUNINFO/OVApplicationThemeManager.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

constexpr double kCountImageSpacing = 4;

// The caption's number; a caption we did not write counts as 0.
std::int64_t captionCount(const std::optional<std::string>& caption) {
  std::int64_t n = 0;
  if (caption) std::from_chars(caption->data(), caption->data() + caption->size(), n);
  return n;
}

}  // namespace

std::shared_ptr<ui::Button> ov_countButton(const char* image, const char* selectedImage) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = std::make_shared<ui::Button>();
  button->titleLabel()->setFont(ui::Font::systemFont(13));
  button->setTitleColor(theme.subTitleColor_new_lighter);
  button->setImage(ui::Image::named(image));
  if (selectedImage) {
    button->setTitleColor(theme.mainTextColor, ui::ControlStateSelected);
    button->setImage(ui::Image::named(selectedImage), ui::ControlStateSelected);
  }
  ov_setCount(*button, 0);
  return button;
}

void ov_setCount(ui::Button& button, std::int64_t count) {
  const std::string caption = ov_countText(count);
  button.setTitle(caption);
  button.setTitle(caption, ui::ControlStateSelected);
  mx_horizontalCenterImageAndTitle(button, kCountImageSpacing);
}

void ov_flipLike(ui::Button& like) {
  like.setSelected(!like.isSelected());
  const std::int64_t n = captionCount(like.titleForState(ui::ControlStateNormal));
  ov_setCount(like, like.isSelected() ? n + 1 : n - 1);
}
