#pragma once
// A small pop-up list of actions over the screen on top: rows of an icon or avatar and a title,
// as wide as the longest title needs and 54 points a row. A row runs its action and closes the
// list; a tap outside the list closes it and runs nothing. The caller builds the items, moves
// the list where it belongs and shows it; the caller keeps the view. Main thread only.

#include "UIKit/Gestures/GestureRecognizer.h"
#include "UIKit/Lists/TableViewProtocols.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <vector>

class OVApplicationOptionsDataModel;
namespace ui {
class TableView;
}

class OVApplicationOptionsView : public ui::View,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate,
                                 public ui::GestureRecognizerDelegate {
 public:
  static std::shared_ptr<OVApplicationOptionsView> initWithModels(
      std::vector<std::shared_ptr<OVApplicationOptionsDataModel>> models);

  std::vector<std::shared_ptr<OVApplicationOptionsDataModel>> models;
  std::shared_ptr<ui::TableView> table;
  bool blackStyle() const { return blackStyle_; }
  void setBlackStyle(bool blackStyle);

  // On the view of the navigation controller now on top, over everything.
  void show();
  void hide();

  // List ---
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  // Refuses taps inside the list's frame, edges included.
  bool gestureRecognizerShouldBegin(ui::GestureRecognizer&) override;

 private:
  void p_setupViews();
  bool blackStyle_ = false;
};
