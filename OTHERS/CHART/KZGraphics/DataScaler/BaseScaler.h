#pragma once
// The bases of the chart kit's scalers: the target rectangle every scaler maps into, and the
// width and gap of evenly spaced shapes (candles). A scaler is owned by the chart or layer that
// uses it; main thread only.

#include "UIKit/Drawing/Geometry.h"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class BaseScaler {
 public:
  BaseScaler() = default;
  virtual ~BaseScaler() = default;
  BaseScaler(const BaseScaler&) = delete;
  BaseScaler& operator=(const BaseScaler&) = delete;

  // In the coordinates of the layer that draws the result.
  ui::Rect rect;

 protected:
  // A record held directly or through a pointer, as the charts' lists hold their models.
  template <class T>
  static const auto& recordOf(const T& element) {
    if constexpr (requires { *element; }) return *element;
    else return element;
  }
  // Adds one more record (a T) to the list a scaler's getters read; gives the list's new length.
  using Appender = std::function<std::size_t(const std::any&)>;
  template <class T>
  static Appender appenderFor(std::shared_ptr<std::vector<T>> kept) {
    return [kept](const std::any& record) {
      kept->push_back(std::any_cast<const T&>(record));
      return kept->size();
    };
  }
};

class BaseShapeScaler : public BaseScaler {
 public:
  double shapeWidth = 0;     // one shape (a candle body)
  double shapeInterval = 0;  // the gap between two shapes

  double interval() const { return shapeInterval + shapeWidth / 2; }
  // The size of the whole drawing; zero unless a scaler computes one.
  virtual ui::Size contentSize() const { return {}; }
};
