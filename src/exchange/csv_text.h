// Comma-separated text as spreadsheets write it (RFC 4180): fields separated by commas, a field
// holding a comma, a double quote, a line end or blanks at its ends put in double quotes (a quote
// inside doubled), rows ended by CRLF; LF alone is taken as a line end too. Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glucoplan {

struct CsvRow {
  int number = 0;  // 1-based, as a spreadsheet counts rows (a quoted line end stays in its row)
  std::vector<std::string> fields;
};

struct CsvError {
  int row = 0;
  int field = 0;  // 1-based within the row
  std::string message;
};

struct CsvRead {
  std::vector<CsvRow> rows;  // empty lines left out (they still count as rows)
  std::optional<CsvError> error;
};

// The rows of text; a UTF-8 byte order mark at its start is skipped. On a quote out of place
// or a quoted field without its closing quote, error names the row and the field, and rows holds
// the rows before it.
CsvRead ReadCsv(std::string_view text);

// One row of fields, quoted where they need it, ended with CRLF.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace glucoplan
