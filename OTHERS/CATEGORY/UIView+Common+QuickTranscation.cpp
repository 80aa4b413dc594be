#include "CATEGORY/UIView+Common+QuickTranscation.h"

#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/OVCommon.h"
#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "MARKETS/ML/OVSymbolDirectionModel.h"
#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "UIKit/Application/FeedbackGenerator.h"

void addLongPressToShowQuickTranscationWithBlock(ui::View& view,
                                                 std::function<std::optional<OVSymbolDirectionModel>()> block) {
  std::vector<std::shared_ptr<ui::GestureRecognizer>> presses;
  for (const auto& r : view.gestureRecognizers())
    if (std::dynamic_pointer_cast<ui::LongPressGestureRecognizer>(r)) presses.push_back(r);
  for (const auto& r : presses) view.removeGestureRecognizer(*r);
  ov_addLongPressActionWithClosure(view, [block = std::move(block)] {
    if (!block) return;
    const auto direction = block();
    if (!direction) return;
    auto symbol = std::make_shared<OVMarketsSymbolModel>();
    symbol->symbolCode = direction->symbol;
    if (ui::FeedbackLog::shared().supportLevel() >= 2) {
      ui::ImpactFeedbackGenerator haptic(ui::ImpactFeedbackStyle::Heavy);
      haptic.prepare();
      haptic.impactOccurred();
    }
    auto ticket = OVHomeQuickTranscationView::viewWithSymbol(symbol, direction->side, "0.01", std::nullopt,
                                                              std::nullopt, false, "new");
    auto top = OVCommon::currentViewController();
    ticket->setWeakSuperVC(top);
    ticket->ov_showSheetPopupOn(top);
  });
}
