#pragma once
// Forward declarations of the view kit's classes, for headers that hold them only by pointer or
// reference, as <iosfwd> serves the streams: one list here instead of a block in every header.

namespace ui {

class AttributedString;
class BadgeView;
class Button;
class CollectionView;
class ConstraintGroup;
class GestureRecognizer;
class ImageView;
class Label;
class LinkLabel;
class MarqueeLabel;
class NavigationBar;
class NavigationController;
class PanGestureRecognizer;
class RoundedRectPathAnimation;
class ScrollView;
class SegmentedControl;
class TabBar;
class TableView;
class View;
class ViewController;
class Window;
struct Color;
struct TextLink;

}  // namespace ui
