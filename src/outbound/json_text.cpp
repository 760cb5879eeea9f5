#include "outbound/json_text.h"

namespace glucoplan {

using Json = nlohmann::ordered_json;

JsonObjectText::JsonObjectText(std::string& out)
    : out_(out),
      writer_(nlohmann::detail::output_adapter<char, std::string>(out), ' ',
              nlohmann::detail::error_handler_t::strict) {
  out_ += '{';
}

void JsonObjectText::Dump(const Json& value) {
  writer_.dump(value, /*pretty_print=*/false, /*ensure_ascii=*/false, /*indent_step=*/0);
}

void JsonObjectText::Key(std::string_view key) {
  if (!first_member_) out_ += ',';
  first_member_ = false;
  Dump(Json(key));
  out_ += ':';
}

void JsonObjectText::Member(std::string_view key, const Json& value) {
  Key(key);
  Dump(value);
}

void JsonObjectText::OpenList(std::string_view key) {
  Key(key);
  out_ += '[';
  first_item_ = true;
}

void JsonObjectText::Item(const Json& record) {
  if (!first_item_) out_ += ',';
  first_item_ = false;
  Dump(record);
}

void JsonObjectText::CloseList() { out_ += ']'; }

void JsonObjectText::Close() { out_ += '}'; }

Json ObjectWithRoom(std::size_t members) {
  Json object = Json::object();
  object.get_ref<Json::object_t&>().reserve(members);
  return object;
}

}  // namespace glucoplan
