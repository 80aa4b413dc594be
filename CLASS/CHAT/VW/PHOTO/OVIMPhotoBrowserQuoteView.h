#pragma once
// The image browser's bottom field: a rounded white field with the quote mark on its left; the
// keyboard's Send hands the typed text, empty or not, to quoteBlock. Owned by the browser; main
// thread only.

#include "UIKit/Views/TextField.h"

#include <functional>
#include <memory>
#include <string>

class OVIMPhotoBrowserQuoteView : public ui::View, public ui::TextFieldDelegate {
 public:
  static constexpr double kHeight = 40;
  static std::shared_ptr<OVIMPhotoBrowserQuoteView> create();

  std::function<void(const std::string& text)> quoteBlock;
  std::shared_ptr<ui::TextField> textField;

  bool textFieldShouldReturn(ui::TextField& field) override;

 private:
  void p_setupViews();
};
