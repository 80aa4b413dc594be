#pragma once
// Why an HTTP exchange failed: no connection, a time-out, a status outside 200 to 299, a
// cancellation. The transport hands it on untranslated; the REST pipeline turns any error into
// its failure envelope. A plain value.

#include <string>

struct QDLNetWorkError {
  enum class Kind { Connection, TimedOut, HttpStatus, Cancelled, BadRequest };
  Kind kind = Kind::Connection;
  long httpStatus = 0;      // for HttpStatus
  std::string description;  // libcurl's or ours; never holds parameters, bodies or headers
};
