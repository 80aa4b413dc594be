#pragma once
// The launch screen: the window's first root. It hands over to the application on the main
// queue's next turn after its view loads (the stored launch advertisement is not shown yet). Owned by the
// window; main thread only.

#include "UIKit/ViewController.h"

#include <boost/json.hpp>

#include <functional>
#include <memory>

class OVApplicationLoadController : public ui::ViewController {
 public:
  using CompleteDisplayBlock = std::function<void(const boost::json::object& launchOptions)>;

  static std::shared_ptr<OVApplicationLoadController> loadViewControllerWithLanuchOptions(
      boost::json::object launchOptions, CompleteDisplayBlock onCompleteDisplayBlock);

  void viewDidLoad() override;

  OVApplicationLoadController(boost::json::object options, CompleteDisplayBlock block)
      : options_(std::move(options)), onComplete_(std::move(block)) {}

 private:
  boost::json::object options_;
  CompleteDisplayBlock onComplete_;  // called once
};
