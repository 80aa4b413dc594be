#pragma once
// Everything of a release's detail page above its history: title, time line (announced ahead for
// a coming release), the box of the three values, the explanation when there is one, the trend
// chart when the history has values, and a closing band. Built once from the detail and the
// release; sets its own frame. Main thread only.

#include "IDEALS/CALENDAR/ML/OVApplicationFCDetailModel.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

class OVApplicationFCDetailLineView;
class OVTitleValueNewView;

class OVApplicationFCDetailHeader : public ui::View {
 public:
  // Either model may be missing; the header then shows what the other gives.
  static std::shared_ptr<OVApplicationFCDetailHeader> initWithModel(std::shared_ptr<OVApplicationFCDetailModel> model,
                                                                    std::shared_ptr<OVApplicationFCListModel> listModel);
  // The time line of a time in milliseconds.
  static std::string p_ov_addEventTime(double milliseconds);

  std::shared_ptr<OVApplicationFCDetailModel> model;
  std::shared_ptr<OVApplicationFCListModel> listModel;
  std::shared_ptr<ui::Label> titleLabel, timeLabel;
  ui::ViewPtr container;
  std::shared_ptr<OVTitleValueNewView> actualView, forecastView, previousView;
  std::shared_ptr<ui::Label> contentLabel;
  std::shared_ptr<OVApplicationFCDetailLineView> lineView;
  ui::ViewPtr grayView;

 private:
  void p_setupViews();
};
