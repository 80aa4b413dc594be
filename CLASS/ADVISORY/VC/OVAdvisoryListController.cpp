#include "ADVISORY/VC/OVAdvisoryListController.h"
#include "ADVISORY/VC/OVAdvisoryNoticeListController.h"
#include "ADVISORY/VC/OVAdvisoryQuotationController.h"

#include "ADVISORY/API/OVAdvisoryNetwork.h"
#include "ADVISORY/ML/OVAdvisoryListModel.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVAdvisoryListController> OVAdvisoryListController::initWithMessageType(const std::string& type,
                                                                                      const std::string& typeDesc) {
  auto list = std::make_shared<OVAdvisoryListController>();
  // A list of no type is the one the message centre opens first: the system messages, so named.
  list->msgType = type.empty() ? "SYSTEM" : type;
  list->setTitle(!typeDesc.empty() || !type.empty() ? typeDesc : OVLocalizedString("Message_Type_System"));
  return list;
}

ui::ViewControllerPtr OVAdvisoryListController::instanceWithParms(const std::map<std::string, std::string>& query) {
  auto text = [&](const char* key) {
    const auto found = query.find(key);
    return found == query.end() ? std::string() : found->second;
  };
  if (text("msgType") == "QUOTATION") return std::make_shared<OVAdvisoryQuotationController>();
  return initWithMessageType(text("msgType"), text("typeDesc"));
}

void OVAdvisoryListController::viewDidLoad() {
  OVAdvisoryMessageListController::viewDidLoad();
  tableView()->setBackgroundColor(colorWithHexStringOrClear("F1F1F1"));
}

void OVAdvisoryListController::requestPage(OVCompletionClosure done) {
  OVAdvisoryNetwork::getMessageListWithType(msgType, int64_t(pageNo), kPageSize,
                                            OVModelClass::of<OVAdvisoryListModel>(), std::move(done));
}

void OVAdvisoryNoticeListController::viewDidLoad() {
  setTitle(OVLocalizedString("Message_Type_Announcement"));
  OVAdvisoryMessageListController::viewDidLoad();
}

void OVAdvisoryNoticeListController::requestPage(OVCompletionClosure done) {
  OVAdvisoryNetwork::getNoticeListWithPageNo(int64_t(pageNo), kPageSize, OVModelClass::of<OVAdvisoryListModel>(),
                                             std::move(done));
}
