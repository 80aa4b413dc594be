#pragma once
// The live quiz: single-choice questions over a bottom bar, in one of three modes fixed for the
// screen's life: 0 answering (choices, submit, a give-up alert on back), 1 preview (no marks,
// "keep watching"), 2 review (right answers, wrong choices, explanations). A successful submit
// replaces it by the result screen. Pushed by the live room and the result; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "CATEGORY/UINavigationController+ShouldPopOnBackButton.h"
#include "LIVE/ML/OVLiveStreamingAnswerModel.h"
#include "LIVE/ML/OVLiveStreamingRewardProgressModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <boost/json/array.hpp>

#include <cstdint>
#include <memory>
#include <string>

class OVLiveStreamingAnswerViewController : public OVApplicationBaseTableViewController,
                                            public BackButtonHandlerProtocol {
 public:
  OVLiveStreamingAnswerViewController() : OVApplicationBaseTableViewController(ui::TableViewStyle::Grouped) {}

  // Set before the view loads.
  std::string recordId;
  std::uint64_t answerType = 0;
  double answerTime = 0;  // milliseconds since 1970
  std::shared_ptr<OVLiveStreamingRewardProgressListModel> listModel;

  std::shared_ptr<ui::Button> submitButton;
  std::shared_ptr<ui::Label> bandLabel;  // the header band's text (modes 0 and 1)

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  bool navigationShouldPopOnBackButton() override;

  // The questions as loaded, in order.
  std::vector<std::shared_ptr<OVLiveStreamingAnswerModel>> questions() const;
  // {"questionId", "chooseAnswer"} for every question, in order.
  boost::json::array answerList() const;
  // The header band's text for modes 0 and 1.
  ui::AttributedString bandText() const;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView& table, int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

 private:
  void p_setupHeaderBand();
  void p_setupBottomBar();
  // Ends the list above the room's player while it floats over the window.
  void p_keepClearOfFloatingPlayer();
  void p_loadQuestions();
  void p_submit();
  void p_updateSubmitButton();
  bool p_showsAnalysis(const OVLiveStreamingAnswerModel& question) const;
};
