#include "CATEGORY/UILabel+Category.h"

std::shared_ptr<ui::Label> labelWithText(const std::string& text, const ui::Font& font, ui::TextAlignment textAlignment) {
  auto label = std::make_shared<ui::Label>(ui::Rect{});
  label->setText(text);
  label->setFont(font);
  label->setTextAlignment(textAlignment);
  return label;
}

std::shared_ptr<ui::Label> labelWithText(const std::string& text, const ui::Font& font, const ui::Color& textColor,
                                         ui::TextAlignment textAlignment) {
  auto label = std::make_shared<ui::Label>(ui::Rect{});
  label->setText(text);
  label->setFont(font);
  label->setTextColor(textColor);
  label->setTextAlignment(textAlignment);
  return label;
}

std::shared_ptr<ui::Label> labelWithText(const std::string& text, const ui::Font& font, const ui::Color& textColor,
                                         const ui::Color& backgroundColor, ui::TextAlignment textAlignment) {
  auto label = std::make_shared<ui::Label>(ui::Rect{});
  label->setText(text);
  label->setFont(font);
  label->setTextColor(textColor);
  label->setBackgroundColor(backgroundColor);
  label->setTextAlignment(textAlignment);
  return label;
}
