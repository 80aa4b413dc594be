// Local notifications any screen may post, and the link a notification's user info carries.
// The app shell's notification entry points read the same link, so both sides agree on it.
#pragma once

#include <boost/json.hpp>

#include <string>

// "aps" / "link" of a notification's user info, or empty text.
std::string OVNotificationLink(const boost::json::object& userInfo);

// A local notification 0.25 s from now. Chat notifications share one identifier per
// conversation (a newer message replaces an older one); every other one has its own.
void OVPushLocalNotification(const std::string& title, const std::string& content,
                             const boost::json::object& userInfo);
