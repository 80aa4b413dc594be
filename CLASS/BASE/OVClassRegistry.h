#pragma once
// The cell class registry lives with the infrastructure, which registers and looks up cells too;
// features keep including it by this name.

#include "COMPONENT/BASE/OVClassRegistry.h"
