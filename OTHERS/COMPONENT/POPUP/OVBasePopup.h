#pragma once
// The base of every popup: how wide it is, how it is handed to the presenter (centred alert or
// bottom sheet), how it is dismissed and how the caller learns of the dismissal. Every popup
// shown goes through the one popup list (OVApplicationBaseAlertGroup), which holds it from the
// show call until its presenter has disappeared. Made by create() or a subclass's factory, which
// run the building hook once the object is owned. Main thread only.

#include "COMPONENT/POPUP/OVPopupAlertController.h"
#include "UIKit/Views/View.h"
#include "UIKit/Controllers/ViewController.h"

#include <cstdint>
#include <functional>
#include <memory>

class OVBasePopup : public ui::View {
 public:
  using ConfigBlock = std::function<void(OVPopupAlertController&)>;

  // Creation ---
  template <class T = OVBasePopup>
  static std::shared_ptr<T> create(const ui::Rect& frame = {}) {
    auto popup = std::make_shared<T>();
    popup->initWithFrame(frame);
    return popup;
  }
  // The frame, then the building hook.
  void initWithFrame(const ui::Rect& frame);
  // Building hook; overrides call the base first. The base turns background-tap dismissal on
  // and sets the width.
  virtual void setupViews();

  // Sizing hooks ---
  // 0.91 on a screen narrower than 400 points, else 0.8.
  virtual double widthAdaptePercent() const;
  // No: the reference width is the screen's shorter side; yes: the screen's width.
  virtual bool shouldAdapterLandscape() const { return false; }
  // The shorter side of the main screen.
  static double shorterScreenSide();

  // Showing ---
  void ov_showAlertPopupOn(ui::ViewControllerPtr controller, ConfigBlock config = {});
  void ov_showSheetPopupOn(ui::ViewControllerPtr controller, ConfigBlock config = {});
  // Presents now; only the popup list calls it.
  void show();

  // Dismissing ---
  void ov_dismissPopup();
  // Keeps `block` as onDismissBlock, then dismisses: it runs after the dismissal animation.
  void ov_dismissPopup(std::function<void()> block);
  // Also hands the block to the current presenter, so a later background tap runs the newest one.
  void setOnDismissBlock(std::function<void()> block);
  // Turns background-tap dismissal on or off, for the presenter showing it now too (a popup whose
  // request is in flight stays until the answer).
  void setBackgroundTapDismissal(bool enabled);
  const std::function<void()>& onDismissBlock() const { return onDismissBlock_; }

  // State ---
  std::shared_ptr<OVPopupAlertController> popupController() const { return popupController_.lock(); }
  ConfigBlock config;
  ui::ViewControllerPtr controller;
  uint64_t type = 0;  // 0 alert (centred), 1 sheet (bottom edge)
  bool backgoundTapDismissEnable = true;

 private:
  // What both show operations do: keep the screen, config and style, then hand over to the list.
  void listToShow(ui::ViewControllerPtr on, ConfigBlock configBlock, uint64_t style);

  std::weak_ptr<OVPopupAlertController> popupController_;
  std::function<void()> onDismissBlock_;
};
