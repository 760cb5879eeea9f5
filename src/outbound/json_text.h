// A JSON text written as it goes by the JSON library's writer (RapidJSON's Writer): every key,
// string and number is escaped and formatted there, and the braces, brackets, colons and commas
// are the writer's too. A document of thousands of records is so never held as one tree, whose
// building and freeing cost more than the writing. The library stays inside json_text.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace glucoplan {

class JsonText {
 public:
  JsonText();
  ~JsonText();
  JsonText(const JsonText&) = delete;
  JsonText& operator=(const JsonText&) = delete;

  void StartObject();
  void EndObject();
  void StartArray();
  void EndArray();
  void Key(std::string_view key);
  void String(std::string_view text);  // UTF-8
  void Int(std::int64_t value);
  // The shortest digits that read back as value, with ".0" on a whole number ("3.0", "4.5").
  void Double(double value);

  // A key and its value.
  void Member(std::string_view key, std::string_view text) {
    Key(key);
    String(text);
  }
  void Member(std::string_view key, const char* text) { Member(key, std::string_view(text)); }
  void Member(std::string_view key, std::int64_t value) {
    Key(key);
    Int(value);
  }
  void Member(std::string_view key, int value) { Member(key, std::int64_t{value}); }
  void Member(std::string_view key, double value) {
    Key(key);
    Double(value);
  }

  // Room for about this many more bytes, so that the text grows once.
  void Reserve(std::size_t bytes);
  // A line end after the document, as a file of it ends.
  void EndLine();

  // The text written so far (the whole document once its outermost value is ended), valid
  // until the next write.
  std::string_view View() const;

 private:
  struct Writer;
  std::unique_ptr<Writer> writer_;
};

}  // namespace glucoplan
