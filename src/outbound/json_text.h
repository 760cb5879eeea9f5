// A JSON object written a member at a time into one text, its lists a record at a time: every
// key, value and record is dumped by the JSON library; only the braces, brackets, colons and
// commas between them are put here. A document of thousands of records is so never held as one
// tree, whose building and freeing cost more than the writing.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace glucoplan {

class JsonObjectText {
 public:
  explicit JsonObjectText(std::string& out);
  void Member(std::string_view key, const nlohmann::ordered_json& value);
  // A member whose value is a list, filled by Item and ended by CloseList.
  void OpenList(std::string_view key);
  void Item(const nlohmann::ordered_json& record);
  void CloseList();
  void Close();

 private:
  void Key(std::string_view key);
  void Dump(const nlohmann::ordered_json& value);

  std::string& out_;
  // The library's own writer, writing straight into out_ (no text made for each record).
  nlohmann::detail::serializer<nlohmann::ordered_json> writer_;
  bool first_member_ = true;
  bool first_item_ = true;
};

// A new object with room for members: the library's ordered objects grow one member at a time.
nlohmann::ordered_json ObjectWithRoom(std::size_t members);

}  // namespace glucoplan
