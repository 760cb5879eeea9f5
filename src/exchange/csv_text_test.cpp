/*
 * Tests the reading and writing of comma-separated text: what is accepted and how rows are
 * numbered, where errors are placed, and that written rows read back unchanged.
 */
#include "exchange/csv_text.h"

#include <gtest/gtest.h>

namespace glucoplan {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Drops the row numbers, so that the tests can compare the fields alone.
Rows Fields(const CsvRead& read) {
  Rows rows;
  for (const CsvRow& row : read.rows) rows.push_back(row.fields);
  return rows;
}

TEST(CsvText, ReadsQuotingAndEveryLineEnd) {
  struct Case {
    const char* text;
    Rows rows;
    std::vector<int> numbers;
  };
  // The first three cases differ only in their line ends and must give the same rows; the second
  // also has none after its last row. The two-line field checks that a line end inside quotes does
  // not raise the row number: "next" is row 2.
  const Case kCases[] = {
      {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"a,,\r\n", {{"a", "", ""}}, {1}},
      {"\"x, \"\"y\"\"\",z\n", {{"x, \"y\"", "z"}}, {1}},
      {"\"two\r\nlines\",b\r\nnext\r\n", {{"two\r\nlines", "b"}, {"next"}}, {1, 2}},
      {"a\r\n\r\nb\n\n", {{"a"}, {"b"}}, {1, 3}},  // empty lines left out, still counted
      {"\"\"\n", {{""}}, {1}},                     // a quoted empty field is a row
      {"\xEF\xBB\xBF"
       "date\n",
       {{"date"}},
       {1}},
      {"", {}, {}},
  };
  for (const Case& c : kCases) {
    const CsvRead read = ReadCsv(c.text);
    ASSERT_FALSE(read.error) << c.text << ": " << read.error->message;
    EXPECT_EQ(Fields(read), c.rows) << c.text;
    std::vector<int> numbers;
    for (const CsvRow& row : read.rows) numbers.push_back(row.number);
    EXPECT_EQ(numbers, c.numbers) << c.text;
  }
}

TEST(CsvText, RefusesQuotesOutOfPlace) {
  struct Case {
    const char* text;
    int row;
    int field;
    const char* message;
  };
  // In the third case the empty line is row 2, so the bad quote is in row 3 although only one row
  // is kept.
  const Case kCases[] = {
      {"a\n\"open,b\n", 2, 1, "a quoted field has no closing quote"},
      {"a\nx,b\"c\n", 2, 2, "a double quote inside a field that does not begin with one"},
      {"a\n\n\"q\"x,b\n", 3, 1, "a closing quote is followed by more than a comma or the end of the row"},
  };
  for (const Case& c : kCases) {
    const CsvRead read = ReadCsv(c.text);
    ASSERT_TRUE(read.error) << c.text;
    EXPECT_EQ(read.error->row, c.row) << c.text;
    EXPECT_EQ(read.error->field, c.field) << c.text;
    EXPECT_EQ(read.error->message, c.message);
    // Every text here begins with a good row "a", so the rows before the error are the same for
    // all.
    EXPECT_EQ(Fields(read), Rows{{"a"}});  // the rows before it
  }
}

TEST(CsvText, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(CsvLine({"2026-12-22", "", "-2.5", "plain text"}), "2026-12-22,,-2.5,plain text\r\n");
  EXPECT_EQ(CsvLine({"a, b", "say \"hi\"", " lead", "line\nend"}),
            "\"a, b\",\"say \"\"hi\"\"\",\" lead\",\"line\nend\"\r\n");
  // Each field but the empty one needs quotes, for a different reason. The line is written twice
  // to show that the CRLF inside the last field does not end the row, while the one after it does.
  const std::vector<std::string> fields = {"x,y", "\"", " ", "", "a\r\nb"};
  EXPECT_EQ(Fields(ReadCsv(CsvLine(fields) + CsvLine(fields))), (Rows{fields, fields}));
}

}  // namespace
}  // namespace glucoplan
