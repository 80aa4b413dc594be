#include "CATEGORY/UIButton+OCNEdgeInset.h"

#include "UIKit/Text/TextLayout.h"

namespace {

// Clips the title and answers the normal state's image and title sizes.
std::pair<ui::Size, ui::Size> prepare(ui::Button& button) {
  const auto& label = button.titleLabel();
  label->setLineBreakMode(ui::LineBreakMode::Clip);
  ui::Size image, title;
  if (auto normal = button.imageForState(ui::ControlStateNormal)) image = normal->size();
  if (auto text = button.titleForState(ui::ControlStateNormal); text && !text->empty()) {
    ui::TextStyle style;
    style.font = label->font();
    title = ui::TextLayout::measure(ui::AttributedString(*text), style, -1);
  }
  return {image, title};
}

}  // namespace

void mx_verticalCenterImageAndTitle(ui::Button& button, double s) {
  auto [image, title] = prepare(button);
  button.setTitleEdgeInsets({0, -image.width, -(image.height + s / 2), 0});
  button.setImageEdgeInsets({-(title.height + s / 2), 0, 0, -title.width});
}

void mx_verticalCenterTitleAndImage(ui::Button& button, double s) {
  auto [image, title] = prepare(button);
  button.setTitleEdgeInsets({0, -image.width, image.height + s / 2, 0});
  button.setImageEdgeInsets({title.height + s / 2, 0, 0, -title.width});
}

void mx_horizontalCenterImageAndTitle(ui::Button& button, double s) {
  prepare(button);
  button.setImageEdgeInsets({0, -s / 2, 0, s / 2});
  button.setTitleEdgeInsets({0, s / 2, 0, -s / 2});
  button.setContentEdgeInsets({0, s / 2, 0, s / 2});
}

void mx_horizontalCenterTitleAndImage(ui::Button& button, double s) {
  // Measured, not read from frames: a button not laid out yet has none, and its image then
  // landed on the title's first letters.
  const auto [image, title] = prepare(button);
  const double i = image.width, t = title.width;
  button.setTitleEdgeInsets({0, -(i + s / 2), 0, i + s / 2});
  button.setImageEdgeInsets({0, t + s / 2, 0, -(t + s / 2)});
}

void mx_horizontalCenterTitleAndImageLeft(ui::Button& button, double s) {
  prepare(button);
  button.setImageEdgeInsets({0, -s, 0, 0});
}

void mx_horizontalCenterTitleAndImageRight(ui::Button& button, double s) {
  prepare(button);
  const double i = button.imageView()->frame().size.width, t = button.titleLabel()->frame().size.width;
  button.setTitleEdgeInsets({0, -i, 0, 0});
  button.setImageEdgeInsets({0, t + i + s, 0, -t});
}
