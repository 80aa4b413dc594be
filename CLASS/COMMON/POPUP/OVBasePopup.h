#pragma once
// The popup base lives with the infrastructure, whose own popups derive from it too; features
// keep including it by this name.

#include "COMPONENT/POPUP/OVBasePopup.h"
