#pragma once
// The class-level helpers live with the infrastructure, which uses them too; features keep
// including them by this name.

#include "CATEGORY/OVCommon.h"
