#include "TOPUP/ML/OVApplicationAuditStepModel.h"

#include "RUNINFO/OVApplicationThemeManager.h"

std::shared_ptr<OVApplicationAuditStepModel> OVApplicationAuditStepModel::step(std::string title, std::string content,
                                                                               std::string imageName, int64_t status) {
  auto model = std::make_shared<OVApplicationAuditStepModel>();
  model->title = std::move(title);
  model->content = std::move(content);
  model->imageName = std::move(imageName);
  model->status = status;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  if (status == 0 || status == 1) model->textColor = theme.subTitleColor;
  if (status == 2 || status == 3) model->textColor = theme.titleColor;
  return model;
}
