#pragma once
// What both share screens share: the presenting screen dimmed behind black at 60 %, a white panel
// on the bottom edge with a heading, the screen's own content, a row of actions (one per share
// platform registered at start-up, then the screen's own) and Cancel. Cancel and a tap on the
// backdrop close it and share nothing. Presented without animation over the whole window, the
// presenting screen visible beneath. Main thread only.

#include "Services/ServiceKits.h"
#include "UIKit/Controllers/ViewController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
class Label;
}

class OVApplicationShareBaseViewController : public ui::ViewController {
 public:
  OVApplicationShareBaseViewController();
  OVApplicationShareBaseViewController(const OVApplicationShareBaseViewController&) = delete;
  OVApplicationShareBaseViewController& operator=(const OVApplicationShareBaseViewController&) = delete;

  void viewDidLoad() override;

  std::shared_ptr<ui::View> backdropView, panelView;
  std::shared_ptr<ui::Label> headingLabel;
  std::vector<std::shared_ptr<ui::Button>> actionButtons;  // the platforms', then the screen's own
  std::shared_ptr<ui::Button> cancelButton;

 protected:
  struct Action {
    std::string title;
    std::string imageName;
    std::function<void()> run;
  };
  // Hands the screen's content to `platform`.
  virtual void shareToPlatform(const std::string& platform) = 0;
  // The actions after the platforms'.
  virtual std::vector<Action> ownActions() { return {}; }
  // Shown in the panel between the heading and the actions; none by default.
  virtual ui::ViewPtr panelContent() { return nullptr; }

  // A share's answer: success closes the screen, a failure shows why and stays, a cancel stays.
  void handleShareResult(ShareKit::Result result, const std::string& error);
  void close();

 private:
  std::shared_ptr<ui::Button> actionButton(const Action& action);
};
