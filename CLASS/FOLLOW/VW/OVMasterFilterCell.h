#pragma once
// The cells of the copy-trading sort bar and its category panel: a sort chip (a pill, bold white
// on the title colour when selected), the category chip (white, with an up or down arrow) and a
// panel entry (a category name, white on the title colour when selected). A cell given no model
// keeps its drawing. The collection owns them; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <string>

struct OVMasterFilterModel;
struct OVMasterCategoryFilterModel;

class OVMasterFilterCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  using TextMeasurer = std::function<double(const std::string& text)>;
  static std::string cellID() { return "OVMasterFilterCell"; }
  // The name's one-line width in the 12-point medium system font.
  static TextMeasurer systemMeasurer();
  // That width + 1 + 30 (+ 17 with the arrow) by 24.
  static ui::Size itemSizeWithModel(const OVMasterFilterModel& model, const TextMeasurer& measure = systemMeasurer());

  void qrn_onInitViews() override;
  virtual void setModel(const std::shared_ptr<OVMasterFilterModel>& model);

  std::shared_ptr<OVMasterFilterModel> model;
  std::shared_ptr<ui::Label> textL;
};

class OVMasterFilterArrowCell : public OVMasterFilterCell {
 public:
  using OVMasterFilterCell::OVMasterFilterCell;
  static std::string cellID() { return "OVMasterFilterArrowCell"; }
  void qrn_onInitViews() override;
  void setModel(const std::shared_ptr<OVMasterFilterModel>& model) override;

  std::shared_ptr<ui::ImageView> arrow;
};

class OVMasterFilterViewCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVMasterFilterViewCell"; }
  // Four to a row of the panel: ((short side) - 40 - 36 - 1) / 4 by 24.
  static ui::Size itemSize();

  void qrn_onInitViews() override;
  void setModel(const std::shared_ptr<OVMasterCategoryFilterModel>& model);

  std::shared_ptr<OVMasterCategoryFilterModel> model;
  std::shared_ptr<ui::Label> textL;
};
