#pragma once
// A small typed object store over SQLite: one table per model class, named after the class,
// one column per described field (BOOST_DESCRIBE_STRUCT; members left out of the description
// are not stored), save-or-update by the primary key, and typed queries whose values are
// always bound parameters. The model declares `storeTableName` and `storePrimaryKey`, and may
// declare `storeIndex` (fields of one index, for the queries it runs most).
// Lives on the thread that owns its Database connection.

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "Database/SqliteDatabase.h"
#include "Database/StoreSql.h"
#include "Foundation/Assert.h"

namespace database {

using StoreValue = std::variant<std::int64_t, double, std::string>;

struct StoreCondition {
  std::string_view field;
  Comparison comparison;
  StoreValue value;
};

struct StoreQuery {
  std::vector<StoreCondition> where;  // all must hold
  std::string_view orderBy;           // a field name; empty keeps the store's order
  bool descending = false;
  std::optional<std::int64_t> limit;
};

template <class T>
class ObjectStore {
  using Members = boost::describe::describe_members<T, boost::describe::mod_public>;

 public:
  explicit ObjectStore(Database& db) : db_(db) {
    forEachMember([&](auto member, int) {
      columns_.push_back({member.name, columnType<decltype(std::declval<T&>().*member.pointer)>()});
    });
    OV_ASSERT(hasColumn(T::storePrimaryKey), "primary key is not a stored field");
    db_.run(createTableSql(T::storeTableName, columns_, T::storePrimaryKey));
    if constexpr (requires { T::storeIndex; }) {
      const std::vector<std::string_view> fields(std::begin(T::storeIndex), std::end(T::storeIndex));
      for (auto f : fields) OV_ASSERT(hasColumn(f), "index names a field that is not stored");
      db_.run(createIndexSql(T::storeTableName, fields));
    }
    upsertSql_ = upsertSql(T::storeTableName, columns_, T::storePrimaryKey);
  }
  ObjectStore(const ObjectStore&) = delete;
  ObjectStore& operator=(const ObjectStore&) = delete;

  // A stored object with the same primary key is replaced.
  void saveOrUpdate(const T& object) {
    Statement& upsert = cached(upsertSql_);
    ResetOnExit rewind{upsert};
    bindObject(upsert, object);
    upsert.step();
  }

  // All or nothing, in one transaction.
  void saveOrUpdate(const std::vector<T>& objects) {
    db_.transaction([&] {
      for (const auto& object : objects) saveOrUpdate(object);
    });
  }

  std::vector<T> find(const StoreQuery& query) {
    SelectShape shape;
    for (const auto& c : query.where) {
      OV_ASSERT(hasColumn(c.field), "query names a field that is not stored");
      shape.where.emplace_back(c.field, c.comparison);
    }
    OV_ASSERT(query.orderBy.empty() || hasColumn(query.orderBy), "order names a field that is not stored");
    shape.orderBy = query.orderBy;
    shape.descending = query.descending;
    shape.limited = query.limit.has_value();
    Statement& select = cached(selectSql(T::storeTableName, columns_, shape));
    ResetOnExit rewind{select};
    int index = 1;
    for (const auto& c : query.where) std::visit([&](const auto& v) { bindValue(select, index++, v); }, c.value);
    if (query.limit) select.bind(index, *query.limit);
    std::vector<T> rows;
    while (select.step()) rows.push_back(readObject(select));
    return rows;
  }

  template <class Key>
  void removeByPrimaryKey(const Key& key) {
    Statement& remove = cached(deleteSql(T::storeTableName, T::storePrimaryKey));
    ResetOnExit rewind{remove};
    bindValue(remove, 1, key);
    remove.step();
  }

 private:
  struct ResetOnExit {
    Statement& statement;
    ~ResetOnExit() { statement.reset(); }
  };

  template <class F>
  static void forEachMember(F&& f) {
    int index = 0;
    boost::mp11::mp_for_each<Members>([&](auto member) { f(member, index++); });
  }

  template <class Field>
  static constexpr ColumnType columnType() {
    using V = std::remove_cvref_t<Field>;
    if constexpr (std::is_same_v<V, std::string>) return ColumnType::Text;
    else if constexpr (std::is_floating_point_v<V>) return ColumnType::Real;
    else {
      static_assert(std::is_integral_v<V>, "stored fields are integers, floating point or text");
      return ColumnType::Integer;
    }
  }

  template <class V>
  static void bindValue(Statement& s, int index, const V& value) {
    if constexpr (std::is_convertible_v<const V&, std::string_view>) s.bind(index, std::string_view(value));
    else if constexpr (std::is_floating_point_v<V>) s.bind(index, static_cast<double>(value));
    else s.bind(index, static_cast<std::int64_t>(value));
  }

  static void bindObject(Statement& s, const T& object) {
    forEachMember([&](auto member, int index) { bindValue(s, index + 1, object.*member.pointer); });
  }

  static T readObject(const Statement& s) {
    T object{};
    forEachMember([&](auto member, int index) {
      auto& field = object.*member.pointer;
      using V = std::remove_cvref_t<decltype(field)>;
      if constexpr (std::is_same_v<V, std::string>) field = s.columnText(index);
      else if constexpr (std::is_floating_point_v<V>) field = static_cast<V>(s.columnDouble(index));
      else field = static_cast<V>(s.columnInt64(index));
    });
    return object;
  }

  bool hasColumn(std::string_view name) const {
    for (const auto& c : columns_)
      if (c.name == name) return true;
    return false;
  }

  Statement& cached(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) it = statements_.emplace(sql, db_.prepare(sql)).first;
    return it->second;
  }

  Database& db_;
  std::vector<ColumnSpec> columns_;
  std::string upsertSql_;
  std::unordered_map<std::string, Statement> statements_;
};

}  // namespace database
