#pragma once
// Stand-in for the floating symbol windows until they land: the records are kept in memory in
// the order of adding, at most five, one per symbol; the bubbles are not drawn and popping a
// screen back into its bubble is a plain animated pop. Main thread only.

#include "NETWORK/OVApplicationBaseModel.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>
#include <vector>

struct OVMarketsSymbolModel;
namespace ui {
class NavigationController;
class ViewController;
}

// One floating window's record.
struct OVSuspendBallModel : OVApplicationBaseModel {
  std::string symbolCode;
  std::string price;  // latest bid, as received
  std::string yc;     // previous close
  ui::Rect frame;
  std::shared_ptr<ui::ViewController> targetViewController;  // the screen a tap brings back
};

// One bubble per record.
class OVSuspendBallView : public ui::View {
 public:
  explicit OVSuspendBallView(std::shared_ptr<OVSuspendBallModel> model);
  const std::string& symbolCode() const { return model->symbolCode; }
  std::shared_ptr<OVSuspendBallModel> model;
};

class OVSuspendBallManager {
 public:
  static constexpr std::size_t kMaxFloatingWindows = 5;

  static OVSuspendBallManager& sharedManager();
  OVSuspendBallManager(const OVSuspendBallManager&) = delete;
  OVSuspendBallManager& operator=(const OVSuspendBallManager&) = delete;

  // Adds a window for the quote's symbol with its bid and previous close; a sixth window shows
  // "Float_Window_Max_Tip" and a symbol that already floats is ignored.
  void addSuspendBall(const OVMarketsSymbolModel& model, std::shared_ptr<ui::ViewController> targetVC);
  void deleteSuspendBall(const std::string& symbolCode);
  bool judgeHasSymbolWithCode(const std::string& symbolCode) const;
  std::shared_ptr<OVSuspendBallView> floatingWindowViewWithSymbolCode(const std::string& symbolCode) const;
  // Pops the controller's top screen, animated.
  void popAnimation(ui::NavigationController& navigationController);
  // Shows again the hidden bubbles whose screen is not the one on top.
  void showAllHiddenSuspendBallViews();

  std::vector<std::shared_ptr<OVSuspendBallModel>> floatingWindowModels;
  std::vector<std::shared_ptr<OVSuspendBallView>> floatingWindowViews;
  std::weak_ptr<OVSuspendBallView> currentSuspendBallView;

 private:
  OVSuspendBallManager() = default;
};
