#pragma once
// Root of every server model. A model is a struct with public fields, described once with
// BOOST_DESCRIBE_STRUCT(Model, (BaseModel), (fields...)); this base gives it JSON mapping
// (Foundation/ModelMapping.h: key table, lenient coercion), deep copy and keyed archiving over
// all its described fields, those of its base models included. Models are plain values, held by
// shared_ptr where they are shared; not thread safe, used on the thread that holds them.

#include "Foundation/ModelArchive.h"
#include "Foundation/ModelCopy.h"
#include "Foundation/ModelMapping.h"

#include <boost/describe/class.hpp>
#include <boost/json/object.hpp>

#include <string>
#include <string_view>

class OVApplicationBaseModel {
 public:
  virtual ~OVApplicationBaseModel() = default;

  // JSON mapping ---

  // Runs once the mapper has set the fields from `dic`; answering false rejects the model (no
  // model, or left out of a list). Models override it for derived fields.
  virtual bool modelCustomTransformFromDictionary(const boost::json::object& dic);

  // Copying ---

  // A copy whose nested models are copies too.
  template <foundation::DescribedModel T>
  static T copyModel(const T& model) {
    return foundation::deepCopyModel(model);
  }
  // Copies in C++ are always changeable, so the mutable copy is the same copy.
  template <foundation::DescribedModel T>
  static T mutableCopyModel(const T& model) {
    return foundation::deepCopyModel(model);
  }

  // Keyed archiving ---

  // The archive bytes of every field under "_" + its name.
  template <foundation::DescribedModel T>
  static std::string encodeWithCoder(const T& model) {
    return foundation::archiveModel(model);
  }
  // A model made with its own initialiser, then given the archived fields it still has; bytes
  // that are no archive give an error and no model.
  template <foundation::DescribedModel T>
  static foundation::UnarchiveResult<T> initWithCoder(std::string_view bytes) {
    return foundation::unarchiveModel<T>(bytes);
  }

 protected:
  OVApplicationBaseModel() = default;
  OVApplicationBaseModel(const OVApplicationBaseModel&) = default;
  OVApplicationBaseModel& operator=(const OVApplicationBaseModel&) = default;
  OVApplicationBaseModel(OVApplicationBaseModel&&) = default;
  OVApplicationBaseModel& operator=(OVApplicationBaseModel&&) = default;
};

BOOST_DESCRIBE_STRUCT(OVApplicationBaseModel, (), ())
