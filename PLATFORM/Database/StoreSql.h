#pragma once
// SQL text of the typed object store, built only from our own field names (quoted) and "?"
// placeholders: no value ever becomes part of the text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace database {

enum class ColumnType { Integer, Real, Text };

struct ColumnSpec {
  std::string_view name;
  ColumnType type;
};

enum class Comparison { Equal, Less, LessOrEqual, Greater, GreaterOrEqual };

std::string createTableSql(std::string_view table, const std::vector<ColumnSpec>& columns,
                           std::string_view primaryKey);
// An index over `fields` in order, named after the table and the fields.
std::string createIndexSql(std::string_view table, const std::vector<std::string_view>& fields);
std::string upsertSql(std::string_view table, const std::vector<ColumnSpec>& columns,
                      std::string_view primaryKey);
std::string deleteSql(std::string_view table, std::string_view primaryKey);

struct SelectShape {
  std::vector<std::pair<std::string_view, Comparison>> where;  // joined with AND, one "?" each
  std::string_view orderBy;                                    // empty: the store's order
  bool descending = false;
  bool limited = false;  // a trailing "LIMIT ?"
};
std::string selectSql(std::string_view table, const std::vector<ColumnSpec>& columns, const SelectShape& shape);

}  // namespace database
