#pragma once
// The pieces of the quote display settings screen: a colour-scheme tile, a row-style tile, a
// section title (plain and with a switch), the price-flash row with its sample, and the
// custom-style panel whose five switches store their setting at once and preview the result.
// The screen's collection owns them; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "UIKit/Lists/CollectionViewCell.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/Switch.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVMarketsSettingExampleView;
class OVTitleValueRowItem;

// The tick and border both selectable tiles share.
class OVMarketsSettingTileCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static ui::Size itemSize();
  void qrn_onInitViews() override;
  void setSelectedFlag(bool flag);
  std::shared_ptr<ui::ImageView> selectedImageView;
  bool selectedFlag = false;

 protected:
  // The tick goes above everything a subclass adds.
  void p_addTick();
};

class OVMarketsSettingUpDownCell : public OVMarketsSettingTileCell {
 public:
  using OVMarketsSettingTileCell::OVMarketsSettingTileCell;
  static std::string cellID() { return "OVMarketsSettingUpDownCell"; }
  static ui::Size itemSize();
  void qrn_onInitViews() override;
  void setRiseColor(const ui::Color& rise, const ui::Color& fall);
  std::shared_ptr<ui::Label> riseLabel, fallLabel;
  std::shared_ptr<ui::ImageView> riseImageView, fallImageView;
};

class OVMarketsSettingStyleCell : public OVMarketsSettingTileCell {
 public:
  using OVMarketsSettingTileCell::OVMarketsSettingTileCell;
  static std::string cellID() { return "OVMarketsSettingStyleCell"; }
  static ui::Size itemSize();
  void qrn_onInitViews() override;
  void setTitle(const std::string& title, const ui::ImagePtr& styleImage);
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::ImageView> styleImageView;
};

class OVMarketsSettingTitleHeader : public ui::CollectionReusableView {
 public:
  using ui::CollectionReusableView::CollectionReusableView;
  virtual void setupViews();
  void setTitle(const std::string& title);
  std::shared_ptr<ui::Label> label;
  std::string title;

 protected:
  void buildViews() override { setupViews(); }
};

class OVMarketsSettingTitleSwitchHeader : public OVMarketsSettingTitleHeader {
 public:
  using OVMarketsSettingTitleHeader::OVMarketsSettingTitleHeader;
  void setupViews() override;
  void setOn(bool on);
  void p_onSwitchValueChanged();
  std::shared_ptr<ui::Switch> aSwitch;
  bool on = false;
  std::function<void(bool)> onSwitchValueChangeBlock;
};

class OVMarketsSettingPriceShiningCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVMarketsSettingPriceShiningCell"; }
  static ui::Size itemSize();
  void qrn_onInitViews() override;
  void setOn(bool on);
  void p_onSwitchValueChanged();
  void setIncreaseColor(const std::optional<ui::Color>& color);
  static ui::Color gradientColorWithColor(const std::optional<ui::Color>& color);

  std::shared_ptr<ui::Switch> aSwitch;
  ui::ViewPtr gradientLayer;
  std::shared_ptr<ui::Label> titleLabel;
  bool on = false;
  std::function<void(bool)> onSwitchValueChangeBlock;
  std::optional<ui::Color> increaseColor;
};

class OVMarketsSettingCustomStyleSettingCell : public OVApplicationBaseCollectionViewCell,
                                               public ui::TableViewDataSource,
                                               public ui::TableViewDelegate {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVMarketsSettingCustomStyleSettingCell"; }
  static ui::Size itemSize();
  void qrn_onInitViews() override;
  // Greys the panel and its rows when off.
  void setPanelEnabled(bool enabled);

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  std::shared_ptr<ui::TableView> tableView;
  std::shared_ptr<OVMarketsSettingExampleView> exampleView;
  std::vector<std::shared_ptr<OVTitleValueRowItem>> dataSourceArray;
  std::shared_ptr<ui::Label> titleLabel;

 private:
  void p_setupViews();
  void p_handleDataSource();
};
