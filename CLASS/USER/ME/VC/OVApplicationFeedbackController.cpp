#include "USER/ME/VC/OVApplicationFeedbackController.h"

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "USER/ME/VW/OVApplicationFeedbackView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVApplicationFeedbackController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_setupViews();
}

void OVApplicationFeedbackController::p_setupViews() {
  setTitle(OVLocalizedString("Me_FeedBack"));
  feedbackView = OVApplicationFeedbackView::create();
  feedbackView->weakParentViewController =
      std::static_pointer_cast<OVApplicationFeedbackController>(shared_from_this());
  tableView = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  tableView->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  tableView->setTableHeaderView(feedbackView);
  tableView->setTableFooterView(std::make_shared<ui::View>());
  view()->addSubview(tableView);
  ui::makeConstraints(*tableView, [](ui::ConstraintMaker& m) { m.edges().equalTo(0); });
}
