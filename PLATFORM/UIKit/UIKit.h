#pragma once
// The view layer in one include: geometry, colours, fonts, images, attributed text, drawing,
// views, constraint layout and controls. Stands in for the device's UI framework.

#include "UIKit/AttributedString.h"
#include "UIKit/Button.h"
#include "UIKit/Canvas.h"
#include "UIKit/Color.h"
#include "UIKit/Constraint.h"
#include "UIKit/Control.h"
#include "UIKit/Font.h"
#include "UIKit/Geometry.h"
#include "UIKit/Image.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Layer.h"
#include "UIKit/Path.h"
#include "UIKit/Render.h"
#include "UIKit/Switch.h"
#include "UIKit/TextField.h"
#include "UIKit/TextLayout.h"
#include "UIKit/TextUnits.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"
