#pragma once
// The base table cells live with the infrastructure, whose own cells derive from them too;
// features keep including them by this name.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
