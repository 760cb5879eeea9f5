/*
 * Reads, edits and writes back a settings text as a list of raw lines, and decides whether a
 * command named in it may run. The lines are the only store: Get, Set and Remove split them anew
 * at each call, so comments and unknown lines survive a Save. Load also records in distrust_ the
 * outcome of the ownership and permission check, which CommandOf consults before it hands out a
 * command. Settings made by FromText alone have an empty distrust_, so their commands are given
 * out.
 */
#include "common/settings.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include <fmt/format.h>

#include "common/data_dir.h"
#include "common/text.h"

namespace glucoplan {

namespace {

// The key and value of a "key = value" line; nullopt for comments and other lines.
std::optional<std::pair<std::string, std::string>> SplitLine(std::string_view line) {
  // This comes before Trim, which strips blanks only: a CR left on would become part of the value.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a line end written CR LF
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed[0] == '#') return std::nullopt;
  const auto equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  // The first "=" splits the line, so a value may hold more of them: "printer = lp -o a=b" gives
  // "printer" and "lp -o a=b".
  return std::make_pair(std::string(Trim(trimmed.substr(0, equals))), std::string(Trim(trimmed.substr(equals + 1))));
}

// The name of a user, or its number when it has none.
std::string UserName(uid_t uid) {
  // getpwuid may reuse its storage at the next call. The name is copied at once because one
  // message below needs two names.
  const passwd* entry = ::getpwuid(uid);
  return entry != nullptr ? std::string(entry->pw_name) : std::to_string(uid);
}

// Why the settings file and its folder may have been written by someone else than the user
// running the suite (or root); empty when they cannot.
std::string Distrust(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const uid_t me = ::geteuid();
  // The folder is checked as well as the file, since whoever may write to a folder can put another
  // file in place of this one.
  for (const auto& [path, what] : {std::pair{folder, "folder"}, std::pair{file, "file"}}) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
      if (path == file) continue;  // no file: nothing in it to distrust
      return fmt::format("the folder {} cannot be checked", folder.string());
    }
    if (info.st_uid != me && info.st_uid != 0) {
      return fmt::format(
          "the {} {} belongs to {}, not to {}{} (to mend: run the suite as {}, or check the "
          "settings and then chown {} {} {})",
          what, path.string(), UserName(info.st_uid), UserName(me), me == 0 ? "" : " or root", UserName(info.st_uid),
          UserName(me), folder.string(), file.string());
    }
    // Either write bit is enough: a mode of 0664 leaves 0020 after the mask and is refused, 0644
    // leaves 0 and passes.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
      return fmt::format("the {} {} may be written by others (to mend: check the settings and then chmod go-w {} {})",
                         what, path.string(), folder.string(), file.string());
    }
  }
  return "";
}

}  // namespace

Expected<Settings> Settings::Load(const std::filesystem::path& path) {
  Settings settings;
  if (FileExists(path)) {
    auto text = ReadWholeFile(path, kLargestTextFile);
    if (!text) return text.problem();
    settings = FromText(*text, path);
  } else {
    settings = FromText("", path);
  }
  settings.distrust_ = Distrust(path);
  return settings;
}

Settings::Command Settings::CommandOf(std::string_view key) const {
  std::optional<std::string> command = Get(key);
  // A missing key and a key with nothing after its "=" both mean that no command is named, so
  // neither gives a refusal, whatever distrust_ holds.
  if (!command || command->empty()) return {};
  if (distrust_.empty()) return {std::move(*command), ""};
  return {"", fmt::format("The {} command of glucoplan.conf was not run: {}.", key, distrust_)};
}

Settings Settings::FromText(std::string_view text, const std::filesystem::path& path) {
  Settings settings;
  settings.path_ = path;
  std::size_t at = 0;
  // "a\nb" and "a\nb\n" both give the two lines "a" and "b". Text ends every line with a newline,
  // so a last line that had none gains one when saved.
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
      // The first line of the key is replaced where it stands. Get also takes the first one, so
      // the new value is the one read even when the key occurs again further down.
      existing = line;
      return;
    }
  }
  lines_.push_back(line);
}

void Settings::Remove(std::string_view key) {
  // Every line of the key has to go: if only the first were erased, Get would find the next one
  // and the old setting would be back.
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
