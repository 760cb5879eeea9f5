/*
 * Reads comma-separated text into numbered rows and writes single rows of it. ReadCsv goes through
 * the text once with one position that its nested loops share: the outer loop takes a row, the
 * next a field, the innermost the pieces of a quoted field. The first quote out of place ends the
 * reading, and the rows gathered so far go back with the error.
 */
#include "exchange/csv_text.h"

#include <algorithm>

namespace glucoplan {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Past a line end at pos (CRLF, LF or CR alone).
std::size_t SkipLineEnd(std::string_view text, std::size_t pos) {
  // CRLF has to count as one line end, or an empty row would follow each row and throw the row
  // numbers out. The caller makes sure that pos is inside the text.
  if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return pos + 2;
  return pos + 1;
}

}  // namespace

CsvRead ReadCsv(std::string_view text) {
  // Left in, the mark would become part of the first field, and a first column "date" would not
  // match its name.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  CsvRead read;
  int row = 1;
  std::size_t pos = 0;
  while (pos < text.size()) {
    CsvRow current{row, {}};
    current.fields.reserve(read.rows.empty() ? 8 : read.rows.back().fields.size());
    bool quoted_any = false;
    // The field being read is not yet in current.fields, hence the + 1: at the quote in x,b"c one
    // field is stored and the error names field 2. This moves read out, so its result must be
    // returned at once.
    auto failed = [&](std::string message) {
      read.error = CsvError{row, static_cast<int>(current.fields.size()) + 1, std::move(message)};
      return std::move(read);
    };
    for (;;) {  // one field per turn
      std::string field;
      if (pos < text.size() && text[pos] == '"') {
        quoted_any = true;
        ++pos;
        for (;;) {
          if (pos >= text.size()) return failed("a quoted field has no closing quote");
          if (text[pos] == '"') {
            if (pos + 1 < text.size() && text[pos + 1] == '"') {
              field += '"';
              pos += 2;
              continue;
            }
            ++pos;
            break;
          }
          // Takes all up to the next quote in one piece, commas and line ends included. With no
          // quote left it takes the rest, and the next turn reports the missing one.
          const std::size_t quote = std::min(text.find('"', pos), text.size());
          field.append(text.substr(pos, quote - pos));
          pos = quote;
        }
        if (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) {
          return failed("a closing quote is followed by more than a comma or the end of the row");
        }
      } else {
        // After a comma that ends the text, pos is already at the end and an empty field is added:
        // "a," has two fields.
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) {
          if (text[pos] == '"') return failed("a double quote inside a field that does not begin with one");
          ++pos;
        }
        field.assign(text.substr(start, pos - start));
      }
      current.fields.push_back(std::move(field));
      if (pos < text.size() && text[pos] == ',') {
        ++pos;
        continue;
      }
      break;
    }
    if (pos < text.size()) pos = SkipLineEnd(text, pos);
    // A line holding only "" is a row with one empty field; quoted_any tells it from an empty
    // line.
    const bool empty_line = current.fields.size() == 1 && current.fields[0].empty() && !quoted_any;
    if (!empty_line) read.rows.push_back(std::move(current));
    ++row;
  }
  return read;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  line.reserve(4 * fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    const std::string& field = fields[i];
    bool needs_quotes = !field.empty() && (field.front() == ' ' || field.back() == ' ');
    for (std::size_t k = 0; k < field.size() && !needs_quotes; ++k) {
      const char c = field[k];
      needs_quotes = c == ',' || c == '"' || c == '\r' || c == '\n';
    }
    if (!needs_quotes) {
      line += field;
      continue;
    }
    line += '"';
    for (char c : field) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  line += "\r\n";
  return line;
}

}  // namespace glucoplan
