#include "USER/REWARD/ML/OVCustomerRewardRuleModel.h"

#include <vector>

namespace {

// The first `count` entries as texts, or none when the list is shorter or one of them is no text.
std::optional<std::vector<std::string>> texts(const boost::json::array& list, size_t count) {
  if (list.size() < count) return std::nullopt;
  std::vector<std::string> out;
  for (size_t i = 0; i < count; ++i) {
    if (!list[i].is_string()) return std::nullopt;
    out.emplace_back(list[i].as_string());
  }
  return out;
}

}  // namespace

std::shared_ptr<OVCustomerRewardRuleModel> OVCustomerRewardRuleModel::initWithArray(const boost::json::array& list) {
  auto model = std::make_shared<OVCustomerRewardRuleModel>();
  if (auto t = texts(list, 7)) {
    std::string* fields[] = {&model->content1, &model->content2, &model->content3, &model->content4,
                             &model->content5, &model->content6, &model->content7};
    for (size_t i = 0; i < 7; ++i) *fields[i] = (*t)[i];
  }
  return model;
}

bool OVCustomerRewardRuleModel::isEmpty() const {
  return content1.empty() && content2.empty() && content3.empty() && content4.empty() && content5.empty() &&
         content6.empty() && content7.empty();
}

std::shared_ptr<OVCustomerRewardFriendsRuleModel> OVCustomerRewardFriendsRuleModel::initWithArray(
    const boost::json::array& list) {
  auto model = std::make_shared<OVCustomerRewardFriendsRuleModel>();
  if (list.size() != 3) return model;
  if (auto t = texts(list, 3)) {
    model->content1 = (*t)[0];
    model->content2 = (*t)[1];
    model->content3 = (*t)[2];
  }
  return model;
}
