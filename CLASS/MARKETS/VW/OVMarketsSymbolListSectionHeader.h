#pragma once
// The strip of column titles above a quote list (every category list but shares, and the watch
// list). Its titles follow the quote display settings: the list style decides which columns
// exist and how they are called, showDesc adds the change column in the classic style. Re-applied
// on every save; reports nothing. Base of the shares header. Owned by its list screen; main
// thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Views/Label.h"

#include <memory>

class OVMarketsSymbolListSectionHeader : public OVApplicationBaseTableViewHeaderFooterView {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "OVMarketsSymbolListSectionHeader"; }
  static double viewHeight() { return 48; }
  // The class's viewHeight, for code that holds an instance (the container's height follows it).
  virtual double classViewHeight() const { return viewHeight(); }

  void p_setupViews() override;
  // Column titles and their visibility from the current display settings.
  virtual void reloadWhenSettingChanged();

  ui::ViewPtr container;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Label> askLabel;
  std::shared_ptr<ui::Label> bidLabel;
  std::shared_ptr<ui::Label> spreadLabel;
  std::shared_ptr<ui::Label> changeLabel;

 protected:
  // Every step of the build but applying the settings, which a subclass runs once its own views
  // exist.
  void p_buildColumns();

 private:
  foundation::NotificationCenter::Token settingsToken_;
};
