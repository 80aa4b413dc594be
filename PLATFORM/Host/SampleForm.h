#pragma once
// The sample form beside the sample screen: a sign-in-like screen under a translucent navigation
// bar titled "Sign in", whose scroll view (pinned to the screen's edges) holds six captioned fields
// stacked down to the bottom and a "Sign in" button, with the form behaviour installed (keyboard
// avoidance, return to the next field, a tap outside ends editing). Made and used on the main
// thread; the navigation controller owns everything.

#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <vector>

namespace ui {
class Button;
class NavigationController;
class ScrollView;
class TextField;
}  // namespace ui

namespace host {

class SampleFormViewController : public ui::ViewController {
 public:
  // The fields' placeholders (and accessibility labels), top to bottom.
  static const std::vector<const char*>& fieldNames();
  static constexpr double kMargin = 20;
  static constexpr double kFieldHeight = 48;
  static constexpr double kRowGap = 30;

  SampleFormViewController();
  ~SampleFormViewController() override;

  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scroll_; }
  const std::vector<std::shared_ptr<ui::TextField>>& fields() const { return fields_; }
  const std::shared_ptr<ui::Button>& signInButton() const { return signIn_; }

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

 private:
  std::shared_ptr<ui::ScrollView> scroll_;
  std::vector<std::shared_ptr<ui::TextField>> fields_;
  std::shared_ptr<ui::Button> signIn_;
};

struct SampleForm {
  std::shared_ptr<ui::NavigationController> root;
  std::shared_ptr<SampleFormViewController> form;
};

SampleForm makeSampleForm();

}  // namespace host
