#include "TOPUP/VW/OVTransferReveiverInfoCell.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "TOPUP/ML/OVTransferListModel.h"
#include "TOPUP/VW/OVTransferReveiverInfoItemCell.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <boost/json/serialize.hpp>

OV_REGISTER_TABLE_CELL(OVTransferReveiverInfoCell);

namespace {

constexpr double kReceiverInnerInset = 7.5;

std::string receiverFieldText(const boost::json::object& item, const char* key) {
  const auto* v = item.if_contains(key);
  if (!v || v->is_null()) return {};
  if (v->is_string()) return std::string(v->as_string());
  if (v->is_number()) return boost::json::serialize(*v);
  return {};
}

}  // namespace

OVTransferReveiverInfoCell::Rows OVTransferReveiverInfoCell::receiverRows(const OVTransferListModel& model) {
  Rows rows;
  if (model.receiptInfo.is_array() && !model.receiptInfo.as_array().empty()) {
    for (const auto& element : model.receiptInfo.as_array()) {
      if (!element.is_object()) continue;
      const std::string title = receiverFieldText(element.as_object(), "fieldName");
      if (title.empty()) continue;
      rows.emplace_back(title, receiverFieldText(element.as_object(), "fieldValue"));
    }
    return rows;
  }
  const std::pair<const std::string*, const char*> fields[] = {
      {&model.receiptAccountName, "Receiver_AccountName"},   {&model.receiptCardNo, "Receiver_AccountNumber"},
      {&model.receiptBank, "Receiver_AccountBankName"},      {&model.swiftCode, "Receiver_AccountSwiftCode"},
      {&model.ifscCode, "WithDraw_Auth_Basic_IFSCCode"},     {&model.receiptBranch, "WithDraw_Auth_Basic_BranchName"},
  };
  for (const auto& [value, key] : fields)
    if (isEffective(*value)) rows.emplace_back(OVLocalizedString(key), *value);
  return rows;
}

void OVTransferReveiverInfoCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  pinCardForSelfSizing();
  table = std::make_shared<ui::TableView>();
  table->setScrollEnabled(false);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setBackgroundColor(ui::Color::clear());
  table->setRowHeight(OVTransferReveiverInfoItemCell::rowHeight());
  ov_registeAllWith(*table, {OVTransferReveiverInfoItemCell::cellID()});
  auto self = std::dynamic_pointer_cast<OVTransferReveiverInfoCell>(shared_from_this());
  table->setDataSource(self);
  table->setDelegate(self);
  bgView->addSubview(table);
  ui::makeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(kReceiverInnerInset);
    make.bottom().equalTo(-kReceiverInnerInset).priority(250);  // the list's height decides first
    make.left().right().equalTo(0);
    make.height().equalTo(0);
  });
}

void OVTransferReveiverInfoCell::setInfoModel(std::shared_ptr<OVTransferListModel> model) {
  infoModel = std::move(model);
  datas = infoModel ? receiverRows(*infoModel) : Rows{};
  const double height = double(datas.size()) * OVTransferReveiverInfoItemCell::rowHeight();
  ui::updateConstraints(*table, [&](ui::ConstraintMaker& make) { make.height().equalTo(height); });
  table->reloadData();
  layoutIfNeeded();
}

ui::TableViewCellPtr OVTransferReveiverInfoCell::cellForRowAtIndexPath(ui::TableView& inner,
                                                                      const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVTransferReveiverInfoItemCell>(
      inner.dequeueReusableCellWithIdentifier(OVTransferReveiverInfoItemCell::cellID(), indexPath));
  if (size_t(indexPath.row) < datas.size()) {
    cell->setTitle(datas[size_t(indexPath.row)].first);
    cell->setValue(datas[size_t(indexPath.row)].second);
  }
  cell->setBackgroundColor(ui::Color::clear());
  return cell;
}

std::optional<double> OVTransferReveiverInfoCell::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVTransferReveiverInfoItemCell::rowHeight();
}
