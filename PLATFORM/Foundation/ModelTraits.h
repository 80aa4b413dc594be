#pragma once
// What the model templates (mapping, copy, archive) know about field types: a described model
// is a class with BOOST_DESCRIBE_STRUCT; its fields are its public ones, its bases' included.

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>

#include <concepts>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace foundation {

template <class T>
concept DescribedModel = std::is_class_v<T> && boost::describe::has_describe_members<T>::value;

namespace model_detail {

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};

// A text field that may hold a value printed on read (Foundation/LazyText.h): it maps,
// copies and archives as its text.
template <class T>
concept LazyTextField = requires(const T& field, T& target, std::string text) {
  { field.text() } -> std::same_as<const std::string&>;
  field.source();
  target = std::move(text);
};

template <class> inline constexpr bool kUnsupported = false;

}  // namespace model_detail
}  // namespace foundation
