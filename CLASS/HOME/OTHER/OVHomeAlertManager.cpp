#include "HOME/OTHER/OVHomeAlertManager.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Count.h"
#include "CATEGORY/OVDateFormatter.h"
#include "COMMON/LAUNCH/OVApplicationBannerModel.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterEjectModel.h"
#include "HOME/VW/OVHomeWelcomeAlert.h"
#include "LEADERBOARD/ML/OVApplicationsProfitBecomeModel.h"
#include "LEADERBOARD/VW/OVApplicationsProfitBecomeAlert.h"
#include "LEADERBOARD/VW/OVMasterBecomeAlert.h"
#include "NETWORK/OVCommonNetwork.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/SYMBOL/OVSymbolManager.h"
#include "UTIL/VERSION/OVApplicationVersionAlertView.h"
#include "UTIL/VERSION/OVApplicationVersionUpdateManager.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Bundle.h"
#include "Foundation/Date.h"
#include "Foundation/UserDefaults.h"
#include "Notifications/UserNotificationCenter.h"
#include "UIKit/Application/Application.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

foundation::UserDefaults& defaults() { return foundation::UserDefaults::standardUserDefaults(); }

// The day of a millisecond time stamp in text.
std::string monthDay(const std::string& milliseconds) {
  return ov_dateText(foundation::Date(std::strtod(milliseconds.c_str(), nullptr) / 1000), OVDateShown::day);
}

// A number stored as text (or as a number) under `key` of the reminder's record; 0 when absent.
double numberIn(const boost::json::object& record, const char* key) {
  const auto* value = record.if_contains(key);
  if (!value) return 0;
  if (value->is_string()) return std::strtod(std::string(value->get_string()).c_str(), nullptr);
  if (value->is_number()) return value->to_number<double>();
  return 0;
}

void storeFlag(const std::string& identifier) {
  defaults().setBool(true, identifier);
  defaults().synchronize();
}

}  // namespace

OVHomeAlertManager& OVHomeAlertManager::sharedManager() {
  static OVHomeAlertManager manager;
  return manager;
}

OVHomeAlertManager::OVHomeAlertManager()
    : checkQueue_(OVPreLoadWaitQueue::create()), queue_(OVPreLoadWaitQueue::create()) {}

void OVHomeAlertManager::resetForTesting() {
  parent_.reset();
  checkQueue_ = OVPreLoadWaitQueue::create();
  queue_ = OVPreLoadWaitQueue::create();
}

ui::ViewControllerPtr OVHomeAlertManager::parentViewController() const {
  if (auto parent = parent_.lock()) return parent;
  return OVRouter::currentViewController();
}

void OVHomeAlertManager::checkAll() {
  for (std::uint64_t type : {Update, Notification, Genius, Profit, RedPackage}) check(type);
}

void OVHomeAlertManager::check(std::uint64_t type) {
  checkQueue_->addOperation(OVPreLoadWaitOperation::initWithBlock([type](OVPreLoadWaitOperation::Completion done) {
    auto& manager = sharedManager();
    switch (type) {
      case Update: return manager.checkUpdate(std::move(done));
      case Notification: return manager.checkNotification(std::move(done));
      case Genius: return manager.checkGenius(std::move(done));
      case RedPackage: return manager.checkRedPackage(std::move(done));
      case Profit: return manager.checkProfit(std::move(done));
      default: return done();
    }
  }));
}

void OVHomeAlertManager::addPopup(OVPreLoadWaitOperation::Block block) {
  queue_->addOperation(OVPreLoadWaitOperation::initWithBlock(std::move(block)));
}

void OVHomeAlertManager::checkUpdate(Completion completion) {
  OVCommonNetwork::checkVersionUpdateWithModelClass(
      OVModelClass::of<OVApplicationVersionModel>(), [this, completion](const OVResponse& response) {
        auto model = response.model<OVApplicationVersionModel>();
        if (response.responseCode == 200 && model) {
          const std::string own = foundation::Bundle::infoValue("CFBundleShortVersionString").value_or("");
          for (bool forced : {true, false}) {
            const std::string& bound = forced ? model->minVersion : model->currentVersion;
            if (!OVApplicationVersionUpdateManager::compareOldVersion(own, bound)) continue;
            addPopup([this, model, forced](OVPreLoadWaitOperation::Completion done) {
              auto parent = parentViewController();
              if (!parent) return done();
              OVApplicationVersionAlertView::showVersionUpdateAlert(parent, model, forced, std::move(done));
            });
          }
        }
        completion();
      });
}

void OVHomeAlertManager::checkNotification(Completion completion) {
  const auto stored = defaults().jsonForKey(kNotificationInfoKey);
  const boost::json::object record = stored && stored->is_object() ? stored->get_object() : boost::json::object{};
  const double lastTime = numberIn(record, "timeStamp");
  const auto count = static_cast<std::int64_t>(numberIn(record, "count"));
  const double now = foundation::Date::now().secondsSince1970();
  if (now - lastTime <= std::pow(2.0, double(count)) * 60) return completion();

  // The check stays open until this popup operation has started, so later checks wait for it.
  addPopup([this, now, count, completion](OVPreLoadWaitOperation::Completion done) {
    notifications::UserNotificationCenter::current().getNotificationSettingsWithCompletionHandler(
        [this, now, count, done](notifications::NotificationSettings answer) {
          // The answer comes off the main thread.
          dispatch::main().async([this, now, count, done, settings = answer] {
          if (settings.authorizationStatus != notifications::AuthorizationStatus::Denied) {
            defaults().removeObjectForKey(kNotificationInfoKey);
            defaults().synchronize();
            return done();
          }
          auto parent = parentViewController();
          if (!parent) return done();
          auto cancel = ZUDAlertAction::actionWithTitle(OVLocalizedString("Setting_Logout_Alert_Btn_Cancel"), 0,
                                                        [now, count, done] {
                                                          char stamp[64], times[32];
                                                          std::snprintf(stamp, sizeof stamp, "%f", now);
                                                          std::snprintf(times, sizeof times, "%d", int(count + 1));
                                                          defaults().setJSON(
                                                              boost::json::object{{"timeStamp", stamp}, {"count", times}},
                                                              kNotificationInfoKey);
                                                          defaults().synchronize();
                                                          done();
                                                        });
          auto confirm = ZUDAlertAction::actionWithTitle(OVLocalizedString("Setting_Logout_Alert_Btn_Confirm"), 1, [done] {
            auto& application = ui::Application::sharedApplication();
            if (application.canOpenURL(kOpenSettingsURLString))
              application.openURL(kOpenSettingsURLString);
            done();
          });
          auto popup = OVPopup::viewWithTitle(OVLocalizedString("Setting_Notification_Alert_Alert"),
                                              OVLocalizedString("Setting_Notification_Alert_Content"),
                                              {cancel, confirm});
          // A tap on the background stores nothing; a button's action runs after this and stores first.
          popup->setOnDismissBlock(done);
          popup->ov_showAlertPopupOn(parent);
          });
        });
    completion();
  });
}

void OVHomeAlertManager::checkGenius(Completion completion) {
  if (!OVCustomerManager::sharedManager().isLogin()) return completion();
  OVMasterNetwork::geniusEjectWithModelClass(OVModelClass::of<OVMasterEjectModel>(), [this, completion](
                                                                                         const OVResponse& response) {
    auto model = response.model<OVMasterEjectModel>();
    if (response.responseCode == 200 && model && !defaults().boolForKey(model->identifier()) &&
        (model->isMonthMaster() || model->isWeekMaster())) {
      const bool month = model->isMonthMaster();
      const std::string time = monthDay(month ? model->monthStartTime : model->weekStartTime) + " " +
                               OVSymbolManager::ov_dashes() + " " +
                               monthDay(month ? model->monthEndTime : model->weekEndTime);
      const std::string rank = ov_countText(month ? model->monthRanking : model->weekRanking);
      addPopup([this, model, month, time, rank](OVPreLoadWaitOperation::Completion done) {
        // A result queued twice shows once.
        auto parent = parentViewController();
        if (defaults().boolForKey(model->identifier()) || !parent) return done();
        OVMasterBecomeAlert::viewWithType(month ? 1 : 0, time, rank, model->volume, std::move(done))
            ->ov_showAlertPopupOn(parent);
        storeFlag(model->identifier());
      });
    }
    completion();
  });
}

void OVHomeAlertManager::checkProfit(Completion completion) {
  if (!OVCustomerManager::sharedManager().isLogin()) return completion();
  OVMasterNetwork::getProfitRankingPopupWithModelClass(
      OVModelClass::of<OVApplicationsProfitBecomeModel>(), [this, completion](const OVResponse& response) {
        auto model = response.model<OVApplicationsProfitBecomeModel>();
        if (response.responseCode == 200 && model && !defaults().boolForKey(model->identifier()) && model->inRankingList) {
          addPopup([this, model](OVPreLoadWaitOperation::Completion done) {
            auto parent = parentViewController();
            if (defaults().boolForKey(model->identifier()) || !parent) return done();
            auto alert = OVApplicationsProfitBecomeAlert::viewWithModel(model);
            alert->setOnDismissBlock(std::move(done));
            alert->ov_showAlertPopupOn(parent);
            storeFlag(model->identifier());
          });
        }
        completion();
      });
}

void OVHomeAlertManager::checkRedPackage(Completion completion) {
  OVCommonNetwork::requestBannerWithType(
      "INDEX_POPUP", OVModelClass::of<OVApplicationBannerModel>(), [this, completion](const OVResponse& response) {
        const auto banners = response.models<OVApplicationBannerModel>();
        if (response.responseCode == 200 && !banners.empty()) {
          auto banner = banners.front();
          addPopup([this, banner](OVPreLoadWaitOperation::Completion done) {
            // An address the loader refuses never answers: that is a failed download too.
            if (!OVImageDownloader::acceptsMessageURL(banner->img)) return done();
            OVImageDownloader::sharedDownloader().downloadImageWithURL(banner->img, [this, banner, done](ui::ImagePtr image) {
              auto parent = parentViewController();
              if (!image || !parent) return done();
              auto alert = OVHomeWelcomeAlert::initWithImage(image, done);
              const std::string link = banner->link;
              alert->setTapBlock([link] {
                if (!link.empty()) OVRouter::openURLString(link);
              });
              alert->ov_showAlertPopupOn(parent);
            });
          });
        }
        completion();
      });
}
