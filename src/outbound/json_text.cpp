#include "outbound/json_text.h"

// The writer's strings are scanned 16 bytes at a time for what needs escaping (every x86-64
// processor has SSE2); the other ones are scanned a byte at a time.
#if defined(__SSE2__) && !defined(RAPIDJSON_SSE2)
#define RAPIDJSON_SSE2
#endif
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace glucoplan {

struct JsonText::Writer {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

JsonText::JsonText() : writer_(std::make_unique<Writer>()) {}

JsonText::~JsonText() = default;

void JsonText::StartObject() { writer_->writer.StartObject(); }
void JsonText::EndObject() { writer_->writer.EndObject(); }
void JsonText::StartArray() { writer_->writer.StartArray(); }
void JsonText::EndArray() { writer_->writer.EndArray(); }

void JsonText::Key(std::string_view key) {
  writer_->writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
}

void JsonText::String(std::string_view text) {
  writer_->writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void JsonText::Int(std::int64_t value) { writer_->writer.Int64(value); }

void JsonText::Double(double value) { writer_->writer.Double(value); }

void JsonText::Reserve(std::size_t bytes) { writer_->buffer.Reserve(bytes); }

void JsonText::EndLine() { writer_->buffer.Put('\n'); }

std::string_view JsonText::View() const { return {writer_->buffer.GetString(), writer_->buffer.GetSize()}; }

}  // namespace glucoplan
