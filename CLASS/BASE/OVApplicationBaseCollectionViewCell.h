#pragma once
// The base collection cells live with the infrastructure, whose forms build on them too;
// features keep including them by this name.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
