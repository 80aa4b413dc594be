#include "SETTING/VC/OVApplicationNoticeEmailSettingViewController.h"

OVApplicationNoticeEmailSettingViewController::OVApplicationNoticeEmailSettingViewController()
    : OVApplicationNoticeSwitchListController("Setting_Notify_Email", 300, 5,
                                              {{"Home_Market_Analysize_Subscribe", "Home_Market_Analysize", 300},
                                               {"Home_Market_Analysize_Subscribe", "Setting_Push_RedPackage_Tip", 301},
                                               {"Home_Market_Analysize_Subscribe", "Setting_Email_Referral_Remind", 302},
                                               {"Home_Market_Analysize_Subscribe", "Setting_Email_Event_Remind", 303},
                                               {"Home_Market_Analysize_Subscribe", "Setting_Email_System_Notification",
                                                304}}) {}
