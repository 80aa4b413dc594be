#pragma once
// A plain screen that shows its name: what a tab or route shows while its feature's real screen
// is not built yet. Each stand-in screen derives from it under its own class name. Main thread.

#include "UIKit/Views/Label.h"
#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <string>

class OVPlaceholderController : public ui::ViewController {
 public:
  explicit OVPlaceholderController(std::string name) : name_(std::move(name)) {}

  const std::string& placeholderName() const { return name_; }
  // Also shown at once when the page is loaded.
  void setPlaceholderName(std::string name);

  void viewDidLoad() override;
  // Shows the navigation bar again (a screen before it may have hidden it).
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

 private:
  std::string name_;
  std::shared_ptr<ui::Label> label_;
};
