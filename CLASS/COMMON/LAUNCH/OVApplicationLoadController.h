#pragma once
// The launch screen: the window's first root. Once its view has loaded it hands over to the
// application (on the main queue's next turn, after the window has installed it), lays the
// launch advertisement stored at an earlier launch over the new root, and fetches the current
// one for the next launch. Owned by the window until the hand-over replaces it; main thread only.

#include "UIKit/Controllers/ViewController.h"

#include <boost/json.hpp>

#include <functional>
#include <memory>

class OVApplicationLoadController : public ui::ViewController {
 public:
  using CompleteDisplayBlock = std::function<void(const boost::json::object& launchOptions)>;

  static std::shared_ptr<OVApplicationLoadController> loadViewControllerWithLanuchOptions(
      boost::json::object launchOptions, CompleteDisplayBlock onCompleteDisplayBlock);

  void viewDidLoad() override;

  const boost::json::object& launchOptions() const { return launchOptions_; }

  OVApplicationLoadController(boost::json::object options, CompleteDisplayBlock block)
      : launchOptions_(std::move(options)), completeDidplayBlock_(std::move(block)) {}

 private:
  void handOverAndShowAdvertisement();
  static void showCachedAdvertisement(ui::ViewController& root);
  static void requestLaunchAdvertisement();

  boost::json::object launchOptions_;
  CompleteDisplayBlock completeDidplayBlock_;  // called once
};
