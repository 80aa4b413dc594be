#include "ADVISORY/VC/NEW/OVAdvisoryChatTickListController.h"

#include "ADVISORY/VC/NEW/OVAdvisoryFolderText.h"
#include "ADVISORY/VC/NEW/OVAdvisorySelectAll.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupBottomSelectView.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupSelectCell.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAllChatsHeader.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIViewController+Common.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Layout/Constraint.h"

void OVAdvisoryChatTickListController::p_setupTickList(double underBar, bool banded) {
  banded_ = banded;
  auto table = tableView();
  table->setSeparatorColor(ui::Color::black().withAlpha(0.1));
  ov_registeAllWith(*table, {OVAdvisoryAddGroupSelectCell::cellID()});
  auto weak = foundation::weakSelf(this);
  selectAllButton_ = ov_addRightNormalButtonWithText(*this, OVLocalizedString("Message_Select_All"), [weak](ui::Button&) {
    auto self = weak.lock();
    if (!self) return;
    ovAdvisoryToggleAll(self->dataSourceArray);
    self->tableView()->reloadData();
    self->p_selection();
  });
  bottomView = OVAdvisoryAddGroupBottomSelectView::init();
  bottomView->setConfirmBlock([weak] {
    if (auto self = weak.lock()) self->p_confirm();
  });
  bottomView->pinToBottomOf(*view());
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.bottom().equalTo(ui::anchor(bottomView, ui::LayoutAttribute::Top)).offset(underBar);
  });
}

OVAdvisoryChatTickListController::Chats OVAdvisoryChatTickListController::selection() const {
  return ovAdvisoryTicked(dataSourceArray);
}

void OVAdvisoryChatTickListController::p_selection() {
  bottomView->setList(selection());
  p_refreshSelectAll();
}

void OVAdvisoryChatTickListController::p_refreshSelectAll() {
  ovAdvisoryShowSelectAll(selectAllButton_.get(), ovAdvisoryAllTicked(dataSourceArray));
}

ui::TableViewCellPtr OVAdvisoryChatTickListController::cellForRowAtIndexPath(ui::TableView& table,
                                                                              const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVAdvisoryAddGroupSelectCell>(
      table.dequeueReusableCellWithIdentifier(OVAdvisoryAddGroupSelectCell::cellID(), indexPath));
  cell->setModel(std::dynamic_pointer_cast<OVIMListModel>(dataSourceArray.at(size_t(indexPath.row))));
  return cell;
}

ui::ViewPtr OVAdvisoryChatTickListController::viewForHeaderInSection(ui::TableView& table, int64_t) {
  return ovAdvisoryAllChatsHeader(table.ui::View::frame().size.width, banded_);
}

void OVAdvisoryChatTickListController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  auto chat = std::dynamic_pointer_cast<OVIMListModel>(dataSourceArray.at(size_t(indexPath.row)));
  if (!chat) return;
  chat->u_selectFlag = !chat->u_selectFlag;
  table.reloadRowsAtIndexPaths({indexPath}, ui::TableViewRowAnimation::None);
  p_selection();
}
