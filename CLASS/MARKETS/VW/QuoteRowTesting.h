#pragma once
// Test support for the quote rows and headers: default display settings per test (restored
// afterwards) in a fresh data root, models from JSON, rows built and laid out at their height,
// and the popup list emptied around each test. Main thread.

#include "COMPONENT/POPUP/OVApplicationBaseAlertGroup.h"
#include "Foundation/ModelMapping.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Lists/TableViewCell.h"
#include "support/ListedPopups.h"
#include "support/ManualClock.h"
#include "support/TemporaryDataRoot.h"

#include <functional>
#include <memory>
#include <string>

namespace quoterowtest {

inline ui::Color hex(const char* text) { return ui::Color::hexOr(text, ui::Color::clear()); }
inline const OVApplicationThemeManager& theme() { return OVApplicationThemeManager::sharedManager(); }

inline std::shared_ptr<OVMarketsSymbolModel> symbol(const std::string& json) {
  auto model = foundation::modelFromJsonText<OVMarketsSymbolModel>(json);
  return std::make_shared<OVMarketsSymbolModel>(model.value_or(OVMarketsSymbolModel{}));
}

class RowTest : public testsupport::ManualClockTest {
 protected:
  void SetUp() override {
    saved_ = OVMaketsSettingManager::shared();
    OVMaketsSettingManager::shared() = OVMaketsSettingManager::defaultSettings();
    testsupport::clearListedPopups();
  }
  void TearDown() override {
    OVMaketsSettingManager::shared() = saved_;
    testsupport::clearListedPopups();
  }
  // Changes the settings and saves, as the settings screen does.
  static void change(const std::function<void(OVMaketsSettingManager&)>& edit) {
    edit(OVMaketsSettingManager::shared());
    OVMaketsSettingManager::shared().save();
  }
  template <class Cell>
  static std::shared_ptr<Cell> makeRow(double width = 375) {
    auto cell = ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
    cell->setFrame({0, 0, width, Cell::rowHeight()});
    cell->layoutIfNeeded();
    return cell;
  }

  testsupport::TemporaryDataRoot root_;
  OVMaketsSettingManager saved_ = OVMaketsSettingManager::defaultSettings();
};

}  // namespace quoterowtest
