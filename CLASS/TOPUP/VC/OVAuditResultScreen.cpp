#include "TOPUP/VC/OVAuditResultScreen.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "Foundation/WeakSelf.h"
#include "NETWORK/NETWORK/OVResponse.h"
#include "TOPUP/ML/OVApplicationAuditStepModel.h"
#include "TOPUP/VW/OVTransferStepTableViewCell.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {
constexpr const char* kRemarkCellID = "OVAuditResultRemark";
}  // namespace

void OVAuditResultScreen::p_setupAuditTable(const std::string& infoCellID) {
  setTitle(OVLocalizedString("Audit_Title"));
  auto table = tableView();
  ov_registeAllWith(*table, {OVTransferStepTableViewCell::cellID(), infoCellID});
  table->registerClass<ui::TableViewCell>(kRemarkCellID);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(100);
}

std::shared_ptr<ui::Button> OVAuditResultScreen::p_addBackButton(const ui::Color& titleColor,
                                                                 const ui::Color& background, double cornerRadius,
                                                                 std::optional<double> width) {
  auto weak = foundation::weakSelf(this);
  auto button = ov_buttonInitWithTitle(OVLocalizedString("Audit_BackToPlatform"), titleColor, ui::Font::systemFont(16),
                                       [weak](ui::Button&) {
                                         if (auto self = weak.lock()) self->p_onCheckAction();
                                       });
  // Beside Undo it has half the width: a long language shrinks the title rather than cutting it.
  button->setContentEdgeInsets({0, 8, 0, 8});
  button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  button->titleLabel()->setMinimumScaleFactor(0.6);
  button->setBackgroundColor(background);
  button->setCornerRadius(cornerRadius);
  button->setClipsToBounds(true);
  view()->addSubview(button);
  ui::makeConstraints(*button, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(25);
    if (width)
      make.width().equalTo(*width);
    else
      make.right().equalTo(-25);
    make.height().equalTo(36);
    make.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(10));
  });
  return button;
}

void OVAuditResultScreen::p_showRecord(const OVResponse& response, bool loaded) {
  ov_dismissPageLoadingView(view());
  if (response.responseCode == 200 && loaded) {
    p_onUpdateSteper();
    p_onRecordLoaded();
    tableView()->reloadData();
    return;
  }
  ov_displayPageLoading(view(),
                        response.responseCode == 500 ? PageLoadConfig::netErrorConfig() : PageLoadConfig::emptyConfig());
}

void OVAuditResultScreen::p_onCheckAction() {
  if (auto* navigation = navigationController()) navigation->popToRootViewController(true);
}

int64_t OVAuditResultScreen::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section == 0) return int64_t(stepArray.size());
  if (section == 1) return p_hasRecord() ? 2 : 0;
  return 0;
}

ui::TableViewCellPtr OVAuditResultScreen::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  if (indexPath.section == 0) {
    auto cell = std::dynamic_pointer_cast<OVTransferStepTableViewCell>(
        table.dequeueReusableCellWithIdentifier(OVTransferStepTableViewCell::cellID(), indexPath));
    cell->updateStepModelWithindex(indexPath.row, stepArray);
    return cell;
  }
  if (indexPath.row == 0) return p_infoCell(table, indexPath);
  auto cell = table.dequeueReusableCellWithIdentifier(kRemarkCellID, indexPath);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto label = cell->textLabel();
  label->setNumberOfLines(0);
  p_fillRemark(*label);
  return cell;
}

std::optional<double> OVAuditResultScreen::heightForRowAtIndexPath(ui::TableView& table,
                                                                   const ui::IndexPath& indexPath) {
  if (indexPath.section == 0) return 78.0;  // title, content line and the gap to the next step
  if (indexPath.row == 0) return p_infoHeight();
  ui::Label measure;
  measure.setNumberOfLines(0);
  p_fillRemark(measure);
  const double width = std::max(0.0, table.bounds().width() - 30);
  const auto& text = measure.attributedText();
  return (text ? ovpopup::textHeight(*text, ui::Font::systemFont(11), width)
               : ovpopup::textHeight(measure.text(), ui::Font::systemFont(11), width)) +
         20;
}

std::optional<double> OVAuditResultScreen::heightForFooterInSection(ui::TableView&, int64_t section) {
  return section == 0 ? 50.0 : 0.0;
}

ui::ViewPtr OVAuditResultScreen::viewForFooterInSection(ui::TableView&, int64_t section) {
  if (section != 0) return nullptr;
  return ov_transferStepsFooter(p_footerInset());
}
