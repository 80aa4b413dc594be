#include "UTIL/LIVECHAT/OVLiveChatManager.h"

#include "RUNINFO/OVApplicationRunInfo.h"
#include "Services/KitJournal.h"
#include "USER/SERVICE/ML/OVSupportModel.h"

namespace {
constexpr std::int64_t kLiveChatType = 8;
}

void OVLiveChatManager::show(const std::string& info) { KitJournal::note("support chat: open group " + info); }

void gotoLiveChat(ui::ViewController&) {
  auto& info = OVApplicationRunInfo::sharedManager();
  if (const auto& list = info.serviceListArray()) {
    for (const auto& channel : *list) {
      if (channel && channel->u_type == kLiveChatType) {
        OVLiveChatManager::show(channel->info);
        return;
      }
    }
  }
  info.syncServiceList();
}
