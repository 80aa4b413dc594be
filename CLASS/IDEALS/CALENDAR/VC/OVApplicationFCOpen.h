#pragma once
// The two ways a calendar tap leads on: a signed-in user gets the release's detail page pushed
// on the screen now on top (bottom bar hidden), anyone else the log-in route, once. Main thread.

#include "IDEALS/CALENDAR/ML/OVApplicationFCListModel.h"

#include <memory>

// True when the user is signed out: the log-in route has been opened and the tap ends there.
bool ov_calendarOpenLoginWhenSignedOut();
// Pushes the detail page of `model`; the log-in route instead for a signed-out user.
void ov_calendarOpenDetail(const std::shared_ptr<OVApplicationFCListModel>& model);
