#include "MARKETS/MANAGER/OVSuspendBallManager.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include "UIKit/Controllers/NavigationController.h"

#include <algorithm>

OVSuspendBallView::OVSuspendBallView(std::shared_ptr<OVSuspendBallModel> m) : model(std::move(m)) {}

OVSuspendBallManager& OVSuspendBallManager::sharedManager() {
  static OVSuspendBallManager manager;
  return manager;
}

void OVSuspendBallManager::addSuspendBall(const OVMarketsSymbolModel& quote,
                                          std::shared_ptr<ui::ViewController> targetVC) {
  if (floatingWindowModels.size() >= kMaxFloatingWindows) {
    ov_showHUDMessage(OVLocalizedString("Float_Window_Max_Tip"));
    return;
  }
  if (judgeHasSymbolWithCode(quote.symbolCode)) return;
  auto record = std::make_shared<OVSuspendBallModel>();
  record->symbolCode = quote.symbolCode;
  record->price = quote.bid;
  record->yc = quote.yc;
  record->targetViewController = std::move(targetVC);
  floatingWindowViews.push_back(std::make_shared<OVSuspendBallView>(record));
  floatingWindowModels.push_back(std::move(record));
}

void OVSuspendBallManager::deleteSuspendBall(const std::string& symbolCode) {
  auto view = std::find_if(floatingWindowViews.begin(), floatingWindowViews.end(),
                           [&](const auto& v) { return v->symbolCode() == symbolCode; });
  if (view != floatingWindowViews.end()) floatingWindowViews.erase(view);
  auto record = std::find_if(floatingWindowModels.begin(), floatingWindowModels.end(),
                             [&](const auto& m) { return m->symbolCode == symbolCode; });
  if (record != floatingWindowModels.end()) floatingWindowModels.erase(record);
}

bool OVSuspendBallManager::judgeHasSymbolWithCode(const std::string& symbolCode) const {
  return std::any_of(floatingWindowModels.begin(), floatingWindowModels.end(),
                     [&](const auto& m) { return m->symbolCode == symbolCode; });
}

std::shared_ptr<OVSuspendBallView> OVSuspendBallManager::floatingWindowViewWithSymbolCode(
    const std::string& symbolCode) const {
  for (const auto& view : floatingWindowViews) {
    if (view->symbolCode() == symbolCode) return view;
  }
  return nullptr;
}

void OVSuspendBallManager::popAnimation(ui::NavigationController& navigationController) {
  navigationController.popViewController(true);
}

void OVSuspendBallManager::showAllHiddenSuspendBallViews() {
  auto top = OVRouter::currentViewController();
  for (const auto& view : floatingWindowViews) {
    if (view->alpha() == 0 && view->model->targetViewController != top) view->setAlpha(1);
  }
}
