#pragma once
// The quiz's table pieces, drawn together as one rounded card per question: the numbered
// question header, one row per option with its key in a round badge (marked by quiz mode), the
// plain footer that closes the card and, on the result page, the footer with the right answer
// and its explanation. Rows keep no state: every `handle` draws from scratch. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "LIVE/ML/OVLiveStreamingAnswerModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// What a row shows for its option in a mode: its background ("" the plain card) and picture.
struct OVLiveStreamingAnswerMark {
  std::string background;  // "F3F7FF", "FFE8E8" or "" for the card's own colour
  std::string picture;     // "" shows the key badge instead
  friend bool operator==(const OVLiveStreamingAnswerMark&, const OVLiveStreamingAnswerMark&) = default;
};
// Mode 0 marks the pick, 1 nothing, 2 (and any other) the right option and a wrong pick; keys
// compare as exact text.
OVLiveStreamingAnswerMark OVLiveStreamingAnswerMarkFor(const OVLiveStreamingAnswerModel& question,
                                                       const OVLiveStreamingAnswerOptionModel& option, std::uint64_t type);

class OVLiveStreamingAnswerCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVLiveStreamingAnswerCell)
  void handle(const OVLiveStreamingAnswerModel& question, const OVLiveStreamingAnswerOptionModel& option,
              std::uint64_t type);
  void qrn_onInitViews() override;

  ui::ViewPtr container;
  std::shared_ptr<ui::Label> optionLabel;
  std::shared_ptr<ui::ImageView> statusImageView;
  std::shared_ptr<ui::Label> titleLabel;
};

class OVLiveStreamingAnswerSectionHeader : public OVApplicationBaseTableViewHeaderFooterView {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "OVLiveStreamingAnswerSectionHeader"; }
  // 27 + the title's height at the shorter screen side less 54 (+1) + 16 + the separator.
  static double viewHeightWithModel(const OVLiveStreamingAnswerModel& question);
  void setModel(const OVLiveStreamingAnswerModel& question);
  void p_setupViews() override;

  std::optional<OVLiveStreamingAnswerModel> model;
  ui::ViewPtr container;
  std::shared_ptr<ui::Label> titleLabel;
  ui::ViewPtr line;
};

class OVLiveStreamingAnswerSectionFooter : public OVApplicationBaseTableViewHeaderFooterView {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "OVLiveStreamingAnswerSectionFooter"; }
  static double viewHeight() { return 12; }
  void p_setupViews() override;

  ui::ViewPtr container;
};

class OVLiveStreamingAnswerAnalysisSectionFooter : public OVApplicationBaseTableViewHeaderFooterView {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "OVLiveStreamingAnswerAnalysisSectionFooter"; }
  // The text's height at the shorter screen side less 78 (+1), plus 48.
  static double viewHeightWithModel(const OVLiveStreamingAnswerModel& question);
  void setModel(const OVLiveStreamingAnswerModel& question);
  void p_setupViews() override;

  std::optional<OVLiveStreamingAnswerModel> model;
  ui::ViewPtr container;
  std::shared_ptr<OVEdgeLabel> analysisLabel;
};
