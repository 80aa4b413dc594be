#pragma once
// The application's date formatter lives with the infrastructure, which formats dates too;
// features keep including it by this name.

#include "CATEGORY/OVDateFormatter.h"
