#pragma once
// Test support for view controllers: a controller that writes every life-cycle call into a
// shared journal ("A.willAppear"), and a fixture that gives each test a fresh application, a
// key window on the default screen and the manual clock; settle() runs what the main queue
// holds (the transitions that finish on the next turn). Main thread only.

#include "support/ManualClock.h"

#include "Foundation/RunLoop.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Application/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

using Journal = std::vector<std::string>;

class RecordingViewController : public ui::ViewController {
 public:
  RecordingViewController(std::string name, std::shared_ptr<Journal> journal)
      : name_(std::move(name)), journal_(std::move(journal)) {}

  void viewDidLoad() override { note("didLoad"); }
  void viewWillAppear(bool animated) override { note(animated ? "willAppear(animated)" : "willAppear"); }
  void viewDidAppear(bool) override { note("didAppear"); }
  void viewWillDisappear(bool animated) override { note(animated ? "willDisappear(animated)" : "willDisappear"); }
  void viewDidDisappear(bool) override { note("didDisappear"); }
  void viewWillLayoutSubviews() override {
    if (recordLayout) note("willLayout");
  }
  void viewDidLayoutSubviews() override {
    if (recordLayout) note("didLayout");
  }
  void willMoveToParentViewController(ui::ViewController* parent) override {
    note(parent ? "willMoveToParent" : "willMoveToNoParent");
  }
  void didMoveToParentViewController(ui::ViewController* parent) override {
    note(parent ? "didMoveToParent" : "didMoveToNoParent");
  }
  uint32_t supportedInterfaceOrientations() const override { return orientations; }
  ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override { return preferred; }

  const std::string& name() const { return name_; }
  bool recordLayout = false;
  uint32_t orientations = ui::InterfaceOrientationMaskPortrait;
  ui::InterfaceOrientation preferred = ui::InterfaceOrientation::Portrait;

 private:
  void note(const std::string& what) { journal_->push_back(name_ + "." + what); }
  std::string name_;
  std::shared_ptr<Journal> journal_;
};

class ControllerTest : public ManualClockTest {
 protected:
  ControllerTest() {
    ui::Application::sharedApplication().resetForTesting();
    ui::Screen::setMainScreen({});
    window = std::make_shared<ui::Window>();
  }
  ~ControllerTest() override {
    window.reset();
    ui::Application::sharedApplication().resetForTesting();
    ui::Screen::setMainScreen({});
  }

  std::shared_ptr<RecordingViewController> make(const std::string& name) {
    return std::make_shared<RecordingViewController>(name, journal);
  }
  // The journal so far, emptied.
  Journal take() {
    Journal j = std::move(*journal);
    journal->clear();
    return j;
  }
  void settle() { foundation::RunLoop::main().runPending(); }
  // Puts `root` in the key window and forgets the calls that made it appear.
  void show(const std::shared_ptr<ui::ViewController>& root) {
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    settle();
    take();
  }

  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::shared_ptr<ui::Window> window;
};

}  // namespace testsupport
