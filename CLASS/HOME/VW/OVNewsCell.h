#pragma once
// The rows of the news list: a text row (headline, time, views, likes), a row with a thumbnail at
// the right, and the large picture row the list uses for a first article with a picture. Rows send
// nothing themselves: the host answers the like tap. The table owns them; main thread only.

#include "CATEGORY/OVDateFormatter.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>

struct OVHomeNews;

class OVNewsCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVNewsCell)
  // The host calls it with YES once it accepted the like or unlike; NO leaves the row as it is.
  using LikeCompletion = std::function<void(bool accepted)>;
  static double rowHeight() { return 112; }

  void qrn_onInitViews() override;
  // With no record the row stays as it was.
  virtual void setModel(const std::shared_ptr<OVHomeNews>& model);
  const std::shared_ptr<OVHomeNews>& model() const { return model_; }
  void setLikeBlock(std::function<void(LikeCompletion)> block) { likeBlock_ = std::move(block); }
  void p_onLike();

  std::shared_ptr<ui::Label> titleL, timeL;
  std::shared_ptr<ui::Button> likeB, seeB;
  ui::ViewPtr line;
  OVDateFormatter formatter{"MM-dd HH:mm"};

 protected:
  std::shared_ptr<OVHomeNews> model_;
  std::function<void(LikeCompletion)> likeBlock_;
};

class OVNewsImageCell : public OVNewsCell {
 public:
  using OVNewsCell::OVNewsCell;
  OV_CELL_CLASS(OVNewsImageCell)
  void qrn_onInitViews() override;
  void setModel(const std::shared_ptr<OVHomeNews>& model) override;

  std::shared_ptr<ui::ImageView> coverImageView;
};

class OVNewsBigImageCell : public OVNewsImageCell {
 public:
  using OVNewsImageCell::OVNewsImageCell;
  OV_CELL_CLASS(OVNewsBigImageCell)
  static double rowHeight() { return 220; }
  void qrn_onInitViews() override;
  void setModel(const std::shared_ptr<OVHomeNews>& model) override;
  // The large picture's address: the banner, else the thumbnail.
  static const std::string& pictureURL(const OVHomeNews& news);
};
