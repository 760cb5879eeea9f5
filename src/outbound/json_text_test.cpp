#include "outbound/json_text.h"

#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace glucoplan {
namespace {

// Doses and rates are tenths of a unit, mmol/L glucoses tenths too: each is written with its
// one decimal exactly ("3.0", "0.5", "-1.5"), never as a neighbouring double's digits.
TEST(JsonText, TenthsAreWrittenExactly) {
  for (long tenths = -1000; tenths <= 99999; ++tenths) {
    JsonText json;
    json.Double(static_cast<double>(tenths) / 10.0);
    const long whole = std::labs(tenths / 10);
    ASSERT_EQ(json.View(), fmt::format("{}{}.{}", tenths < 0 ? "-" : "", whole, std::labs(tenths % 10)));
  }
}

// Names and comments are UTF-8 as they stand; what JSON requires escaped is escaped, and the
// document reads back as written, keys and values in order.
TEST(JsonText, TextsEscapedAsJsonRequires) {
  const struct {
    const char* text;
    const char* written;
  } kCases[] = {
      {"Zo\u00eb M\u00fcller \u65e5\u672c", "\"Zo\u00eb M\u00fcller \u65e5\u672c\""},
      {"Walked, then \"light\" lunch", R"("Walked, then \"light\" lunch")"},
      {"a\\b/c", R"("a\\b/c")"},
      {"tab\there\nline\x01", R"("tab\there\nline\u0001")"},
      {"", R"("")"},
      // Long enough for the writer's 16-byte scan, with a quote after it.
      {"0123456789abcdefghijklmnopqrstuv\"w", R"("0123456789abcdefghijklmnopqrstuv\"w")"},
  };
  for (const auto& c : kCases) {
    JsonText json;
    json.StartObject();
    json.Member("note", c.text);
    json.Member("units", 12);
    json.Member("insulin", 4.5);
    json.EndObject();
    EXPECT_EQ(json.View(), std::string("{\"note\":") + c.written + ",\"units\":12,\"insulin\":4.5}");
    EXPECT_EQ(nlohmann::ordered_json::parse(json.View())["note"], c.text);
  }
}

}  // namespace
}  // namespace glucoplan
