#pragma once
// The indicator settings screen: the indicator codes in a narrow list on the left, the selected
// indicator's parameter rows on the right with a reset button under them, and a back button
// that commits every indicator's pending edits, runs saveBlock and closes. Edits go straight into
// the parameter store's own records as pending values; opening the screen drops pending edits
// left from an earlier visit. Presented full screen in its own navigation controller. Main thread.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewProtocols.h"

#include <functional>
#include <memory>
#include <vector>

class KLineIndicators;
namespace ui {
class Button;
}

class OVMarketsIndicatorSettingController : public OVApplicationBaseViewController,
                                            public ui::TableViewDataSource,
                                            public ui::TableViewDelegate {
 public:
  std::function<void()> saveBlock;
  void setSaveBlock(std::function<void()> block) { saveBlock = std::move(block); }

  void viewDidLoad() override;

  const std::shared_ptr<ui::TableView>& leftTable() const { return leftTable_; }
  const std::shared_ptr<ui::TableView>& rightTable() const { return rightTable_; }
  const std::vector<std::shared_ptr<KLineIndicators>>& leftDataSource() const { return leftDataSource_; }
  std::int64_t leftIndex = 0;
  const std::shared_ptr<ui::Button>& resetButton() const { return resetButton_; }
  const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }

  bool isLeftTable(const ui::TableView& table) const { return &table == leftTable_.get(); }
  int64_t numberOfRowsInSection(ui::TableView& table, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

  void p_resetAction();
  // The back button: commit every indicator, run saveBlock, close.
  void p_commitAndClose();

 private:
  void p_handleDatas();
  void p_setupViews();

  std::shared_ptr<ui::TableView> leftTable_, rightTable_;
  std::vector<std::shared_ptr<KLineIndicators>> leftDataSource_;
  std::shared_ptr<ui::Button> resetButton_, backButton_;
};
