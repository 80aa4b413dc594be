#pragma once
// Test support for the chat service's records: a record mapped from an answer's JSON text, with a
// failure reported (and an empty record returned) when the text does not map.

#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

#include <string_view>

template <class Model>
Model chatRecord(std::string_view json) {
  auto model = foundation::modelFromJsonText<Model>(json);
  EXPECT_TRUE(model) << json;
  return model.value_or(Model{});
}
