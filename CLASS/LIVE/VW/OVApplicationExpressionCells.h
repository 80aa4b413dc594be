#pragma once
// The pieces of the live room's expression keyboard: one entry of its type bar (system emoji or
// the custom expressions), the grid cell that shows one expression and the type bar's cell.
// Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>
#include <string>

struct OVApplicationExpressionTypeModel {
  std::uint64_t type = 0;  // 0 the system emoji, 1 the custom expressions
  std::string imageName;

  static std::shared_ptr<OVApplicationExpressionTypeModel> emojiModel();
  static std::shared_ptr<OVApplicationExpressionTypeModel> customExpression1Model();
};

class OVApplicationExpressionCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVApplicationExpressionCell"; }
  static ui::Size itemSize() { return {26, 26}; }
  void qrn_onInitViews() override;

  // An emoji in its stored escaped form: shows it decoded, in the label.
  void setEmojiText(const std::string& escaped);
  // A custom expression's picture, in the image view.
  void setExpressionImageName(const std::string& name);

  std::shared_ptr<ui::Label> textLabel;
  std::shared_ptr<ui::ImageView> imageView;
  std::string emojiText, expressionImageName;
};

class OVApplicationExpressionTypeCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVApplicationExpressionTypeCell"; }
  static ui::Size itemSize() { return {30, 20}; }
  void qrn_onInitViews() override;
  // The entry's picture; the selected one on "ECECEC".
  void handle(const OVApplicationExpressionTypeModel& model, bool isSelected);

  std::shared_ptr<ui::ImageView> imageView;
};
