#pragma once
// The custom title view lives with the infrastructure, beside the base cells that use it;
// features keep including it by this name.

#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
