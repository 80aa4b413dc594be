#pragma once
// Stand-in for the live room's quiz rows until the live room lands: an option row with its mark
// by quiz mode, the question header, the 12-point gap under a question and the review footer
// with the answer and its explanation. The quiz table owns them; main thread only.

#include "BASE/OVApplicationBaseCollectionViewCell.h"
#include "BASE/OVApplicationBaseTableViewCell.h"
#include "LIVE/ML/OVLiveStreamingAnswerModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>

class OVLiveStreamingAnswerCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVLiveStreamingAnswerCell)
  // Mode 0 marks the chosen option, mode 1 nothing, mode 2 the right option and a wrong choice.
  void handle(const OVLiveStreamingAnswerModel& question, const OVLiveStreamingAnswerOptionModel& option,
              std::uint64_t type);
  void qrn_onInitViews() override;

  ui::ViewPtr card;
  std::shared_ptr<ui::Label> optionLabel;
  std::shared_ptr<ui::ImageView> markImageView;
};

class OVLiveStreamingAnswerSectionHeader : public OVApplicationBaseTableViewHeaderFooterView {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "OVLiveStreamingAnswerSectionHeader"; }
  // The text's height for the shorter screen side less 54, plus 45 and the separator height.
  static double viewHeightWithModel(const OVLiveStreamingAnswerModel& question);
  void setModel(const OVLiveStreamingAnswerModel& question);
  void p_setupViews() override;

  std::shared_ptr<ui::Label> titleLabel;
};

class OVLiveStreamingAnswerSectionFooter : public OVApplicationBaseTableViewHeaderFooterView {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "OVLiveStreamingAnswerSectionFooter"; }
  static double viewHeight() { return 12; }
};

class OVLiveStreamingAnswerAnalysisSectionFooter : public OVApplicationBaseTableViewHeaderFooterView {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "OVLiveStreamingAnswerAnalysisSectionFooter"; }
  // The text's height for the shorter screen side less 78, plus 49.
  static double viewHeightWithModel(const OVLiveStreamingAnswerModel& question);
  void setModel(const OVLiveStreamingAnswerModel& question);
  void p_setupViews() override;

  std::shared_ptr<ui::Label> analysisLabel;
};
