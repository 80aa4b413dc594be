#pragma once
// The items of the bottom sheet: a plain item (title and action), a switch item (its flips are
// reported while the sheet stays open), a check-mark item for single-choice lists and an image
// item (icon, title, optional title colour). Each factory makes exactly its own kind. The caller
// builds them; the sheet keeps them and never changes them. Main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVBottomSheetPopupModel {
 public:
  virtual ~OVBottomSheetPopupModel() = default;
  static std::shared_ptr<OVBottomSheetPopupModel> modelWithTitle(std::string title, std::function<void()> selectBlock);

  std::string title;
  // Run after the sheet has been dismissed by a tap on the row.
  std::function<void()> selectBlock;
};

class OVApplicationBottomSheetSwitchModel : public OVBottomSheetPopupModel {
 public:
  static std::shared_ptr<OVApplicationBottomSheetSwitchModel> modelWithTitle(std::string title, bool on,
                                                                             std::function<void(bool)> block);
  std::function<void(bool)> switchChangeBlock;
  bool on = false;
};

class OVApplicationBottomSheetSelectModel : public OVBottomSheetPopupModel {
 public:
  static std::shared_ptr<OVApplicationBottomSheetSelectModel> modelWithTitle(std::string title, bool selected,
                                                                             std::function<void()> block);
  bool selected = false;
};

class OVApplicationBottomSheetImageModel : public OVBottomSheetPopupModel {
 public:
  static std::shared_ptr<OVApplicationBottomSheetImageModel> modelWithTitle(std::string title, ui::ImagePtr image,
                                                                            std::function<void()> selectBlock);
  void setTextColor(std::optional<ui::Color> color) { textColor = std::move(color); }

  ui::ImagePtr image;
  std::optional<ui::Color> textColor;
};
