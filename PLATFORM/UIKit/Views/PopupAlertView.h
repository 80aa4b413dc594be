#pragma once
// The alert presenter's stock alert view: a title, a message and a row of action buttons, laid
// out by itself at a fixed width; a button dismisses the presenter holding the view, then runs
// its handler. Main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class PopupAlertView : public View {
 public:
  enum class ActionStyle { Default, Cancel, Destructive };
  struct Action {
    std::string title;
    ActionStyle style = ActionStyle::Default;
    std::function<void()> handler;
  };
  static constexpr double kWidth = 280;
  static constexpr double kButtonHeight = 44;

  // Made by create() (or a subclass's create), which adds the parts once the view is owned.
  PopupAlertView(std::string title, std::string message);
  template <class T = PopupAlertView>
  static std::shared_ptr<T> create(std::string title, std::string message) {
    auto view = std::make_shared<T>(std::move(title), std::move(message));
    view->build();
    return view;
  }

  void addAction(Action action);
  const std::string& title() const { return title_; }
  const std::string& message() const { return message_; }
  const std::vector<Action>& actions() const { return actions_; }
  const std::vector<std::shared_ptr<Button>>& buttons() const { return buttons_; }
  // For restyling; call layoutContent() after a font change.
  const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<Label>& messageLabel() const { return messageLabel_; }
  // Sizes the view to its content, at `contentWidth` with buttons `buttonHeight` high.
  void layoutContent();
  void setContentWidth(double width) { contentWidth_ = width; }
  void setButtonHeight(double height) { buttonHeight_ = height; }

 private:
  void build();
  std::string title_, message_;
  std::vector<Action> actions_;
  std::shared_ptr<Label> titleLabel_, messageLabel_;
  std::vector<std::shared_ptr<Button>> buttons_;
  double contentWidth_ = kWidth;
  double buttonHeight_ = kButtonHeight;
};

}  // namespace ui
