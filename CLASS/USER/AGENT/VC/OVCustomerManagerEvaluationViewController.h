#pragma once
// Rating the account manager (evaluation mode: two star rows, text and photos, the earlier
// evaluation loaded and changeable) or writing feedback about the manager (text and photos, and,
// where the record allows it, a request for another manager confirmed by an SMS code). A success
// tells the manager screen to reload and returns to it. Pushed by the manager screen; the
// navigation stack owns it; main thread only.

#include "UIKit/UIKitForward.h"
#include "USER/AGENT/VC/OVCustomerManagerScrollScreen.h"
#include "USER/ME/VW/OVApplicationFeedbackImageCell.h"

#include <memory>
#include <string>
#include <vector>

struct OVCustomerManagerEvaluationModel;
struct OVCustomerManagerInfoModel;
class OVCustomerManagerEvaluationView;
class OVCustomerManagerImageView;
class OVCustomerManagerRatingView;
class OVResponse;

class OVCustomerManagerEvaluationViewController : public OVCustomerManagerScrollScreen {
 public:
  // Set by the opener before the screen loads.
  std::shared_ptr<OVCustomerManagerInfoModel> userAgentInfo;
  bool isFeedback = false;

  bool isExchangeAgent = false;
  std::shared_ptr<OVCustomerManagerEvaluationModel> evaluationModel;

  std::shared_ptr<ui::View> cardView;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<OVCustomerManagerEvaluationView> evaluationView;
  std::shared_ptr<OVCustomerManagerImageView> imageView;
  std::shared_ptr<OVCustomerManagerRatingView> ratingView;
  std::shared_ptr<ui::View> exchangeView;
  std::shared_ptr<ui::ImageView> exchangeSelectImageView;
  std::shared_ptr<ui::Button> submitButton;

  void viewDidLoad() override;

  void p_exchangeAction();
  void p_submitAction();

 private:
  void p_setupViews();
  void p_setupExchangeView();
  void p_request();
  void p_evulationRequest();
  void p_feedbackRequest(const std::string& verificationCode, const ui::ViewControllerPtr& host);
  void p_toCodeController();
  // Uploads the picked photos side by side, then hands over the grid's addresses in grid order;
  // a failed upload stops there with its message shown on `host`.
  void p_uploadImages(const ui::ViewControllerPtr& host, std::function<void(const std::string& images)> then);
  // The answer of the update or the feedback, shown on `host`.
  void p_handleSubmitResponse(const OVResponse& response, const ui::ViewControllerPtr& host);
};
