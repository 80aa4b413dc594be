#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/ML/IM/OVAdvisoryShownText.h"

#include <cmath>

#include "CHAT/ML/DATA/OVIMMessagePayloadModels.h"
#include "CHAT/ML/DATA/OVIMMessageTable.h"
#include "CHAT/ML/DATA/OVIMWholeIdentifiers.h"
#include "CHAT/ML/IM/OVAdvisoryFrame.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "Foundation/JsonText.h"
#include "Foundation/ModelMapping.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Format.h"

namespace {

std::string joined(const std::vector<OVIMTeamMemberInfoModel>& members, std::size_t limit) {
  std::string names;
  for (std::size_t i = 0; i < members.size() && i < limit; ++i) {
    if (i) names += ",";
    names += members[i].nickname;
  }
  return names;
}

OVIMSystemLine systemLine(std::string text, const std::string& highlighted) {
  OVIMSystemLine line;
  line.text = std::move(text);
  if (!highlighted.empty()) {
    for (auto at = line.text.find(highlighted); at != std::string::npos;
         at = line.text.find(highlighted, at + highlighted.size()))
      line.mainColorRanges.push_back({at, highlighted.size()});
  }
  return line;
}

std::string decimal(double value) {
  return std::isfinite(value) ? std::to_string(static_cast<std::int64_t>(value)) : "0";
}

}  // namespace

bool OVIMMessageDataModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  OVIMKeepWholeIdentifiers(*this, dic);
  return true;
}

void OVIMMessageDataModel::setFileType(std::optional<std::string> code) {
  fileType = code && !code->empty() ? std::move(*code) : std::string(kIMFileTypeText);
}

bool OVIMMessageDataModel::u_isSender() const {
  // "0" means the user has no chat identity, so nothing is theirs.
  const std::string own = OVCustomerManager::sharedManager().imUserId();
  return own != "0" && std::to_string(imUserIdFrom) == own;
}

std::string OVIMMessageDataModel::u_quote_content() const {
  if (fileType == "IMAGE") return OVLocalizedString("Chat_Image_Description");
  if (fileType == "AUDIO") return OVLocalizedString("Chat_Audio_Description");
  if (fileType == kIMFileTypeVideo) return OVLocalizedString("Chat_Video_Description");
  return content.empty() ? "..." : content;
}

OVIMSystemLine OVIMMessageDataModel::u_extension_attr() const {
  if (extension.empty()) return {};
  if (fileType == "GROUP_CREATED") {
    const auto created = foundation::modelFromJsonText<OVIMTeamCreateModel>(extension);
    if (!created) return {};
    return systemLine(ov_stringWithFormat(OVLocalizedString("Chat_Group_Create_String"),
                                 {advisoryIsolated(created->creatorNickname), advisoryIsolated(created->groupName)}),
                      created->creatorNickname);
  }
  if (fileType == "GROUP_MEMBER_INVITED") {
    const auto invite = foundation::modelFromJsonText<OVIMTeamInviteModel>(extension);
    if (!invite) return {};
    const std::string& inviter = invite->inviter.nickname;
    if (invite->inviteesCount < 7) {
      const std::string names = joined(invite->inviteesInfoList, invite->inviteesInfoList.size());
      return systemLine(ov_stringWithFormat(OVLocalizedString("Chat_Group_Invite_String3"),
                                            {advisoryIsolated(inviter), advisoryIsolated(names)}),
                        names);
    }
    const std::string names = joined(invite->inviteesInfoList, 6);
    return systemLine(ov_stringWithFormat(OVLocalizedString("Chat_Group_Invite_String4"),
                                 {advisoryIsolated(inviter), advisoryIsolated(names), std::to_string(invite->inviteesCount)}),
                      names);
  }
  return {};
}

std::string OVIMMessageDataModel::u_displayType() const {
  if (!quoteMessage.empty()) return TypeQuote;
  if (fileType == kIMFileTypeVideo) return TypeVideo;
  return fileType;
}

std::shared_ptr<OVAdvisory> OVIMMessageDataModel::message() const {
  auto m = std::make_shared<OVAdvisory>();
  m->from = std::to_string(imUserIdFrom);
  m->to = std::to_string(imUserIdTo);
  m->messageId = decimal(sendTime);
  m->date = ov_isShownMilliseconds(sendTime) ? static_cast<std::int64_t>(sendTime / 1000) : 0;
  m->content = content;
  m->type = u_displayType();
  m->deliveryState = u_deliveryState;
  m->extensionAttr = u_extension_attr();
  return m;
}

std::shared_ptr<OVIMMessageModel> OVIMMessageDataModel::messageModel() const {
  auto model = std::make_shared<OVIMMessageModel>();
  model->message = message();
  model->mediaPath = fileUrl;
  model->imageWidth = imageWidth;
  model->imageHeight = imageHeight;
  model->isSender = u_isSender();
  return model;
}

std::shared_ptr<OVAdvisoryFrame> OVIMMessageDataModel::messageFrame() const {
  if (!messageFrame_) {
    messageFrame_ = std::make_shared<OVAdvisoryFrame>();
    messageFrame_->setModel(messageModel());
  }
  return messageFrame_;
}

double OVIMMessageDataModel::estimatedCellHight() const {
  if (messageFrame_) return messageFrame_->cellHight;
  return OVAdvisoryFrame::estimatedCellHight(u_displayType(), {imageWidth, imageHeight});
}

std::string OVIMMessageDataModel::toJsonString() const {
  return foundation::jsonText(foundation::modelToJson(*this));
}

std::vector<OVIMMessageDataModel> OVIMMessageDataModel::findWithChatId(std::int64_t chatId, double before,
                                                                       std::int64_t count) {
  OVIMMessageTable* table = OVIMMessageTable::current();
  return table ? table->findWithChatId(chatId, before, count) : std::vector<OVIMMessageDataModel>{};
}
