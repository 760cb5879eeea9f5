#include "common/settings.h"

#include "common/data_dir.h"
#include "common/text.h"

namespace glucoplan {

namespace {

// The key and value of a "key = value" line; nullopt for comments and other lines.
std::optional<std::pair<std::string, std::string>> SplitLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a line end written CR LF
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed[0] == '#') return std::nullopt;
  const auto equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return std::make_pair(std::string(Trim(trimmed.substr(0, equals))), std::string(Trim(trimmed.substr(equals + 1))));
}

}  // namespace

Expected<Settings> Settings::Load(const std::filesystem::path& path) {
  if (!FileExists(path)) return FromText("", path);
  auto text = ReadWholeFile(path, kLargestTextFile);
  if (!text) return text.problem();
  return FromText(*text, path);
}

Settings Settings::FromText(std::string_view text, const std::filesystem::path& path) {
  Settings settings;
  settings.path_ = path;
  std::size_t at = 0;
  while (at < text.size()) {
    auto end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    settings.lines_.emplace_back(text.substr(at, end - at));  // as it is: written back unchanged
    at = end + 1;
  }
  return settings;
}

std::optional<std::string> Settings::Get(std::string_view key) const {
  for (const std::string& line : lines_) {
    const auto pair = SplitLine(line);
    if (pair && pair->first == key) return pair->second;
  }
  return std::nullopt;
}

void Settings::Set(std::string_view key, std::string_view value) {
  const std::string line = std::string(key) + " = " + std::string(value);
  for (std::string& existing : lines_) {
    const auto pair = SplitLine(existing);
    if (pair && pair->first == key) {
      existing = line;
      return;
    }
  }
  lines_.push_back(line);
}

void Settings::Remove(std::string_view key) {
  std::erase_if(lines_, [&](const std::string& line) {
    const auto pair = SplitLine(line);
    return pair && pair->first == key;
  });
}

std::string Settings::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

Status Settings::Save() const {
  return ReplaceFileAtomically(path_, Text(), {.mode = 0600});  // it holds the password's hash
}

}  // namespace glucoplan
