// The settings of a data folder, DIR/glucoplan.conf: plain "key = value" lines ("#" starts a
// comment). Known keys: password_hash (the physician password, hashed), password_set_again (the
// day it was set anew without the old one, until the gate has said so), printer (a command
// that receives each print job on its input) and screen_dump ("on" once the screen dump is
// installed).
//
// A command the settings name runs as whoever runs the suite, so it is taken only from settings
// that nobody else can have written: the file and its folder belong to that user (or root) and
// neither may be written by group or others. Otherwise the command is not run and says why. The
// other keys name nothing to run and are read either way: the screen dump is a switch, and the
// password hash is checked against the keys typed (whoever could write the file could as well
// replace the patient files the gate guards).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace glucoplan {

class Settings {
 public:
  // A missing file gives empty settings; an unreadable one is a problem.
  static Expected<Settings> Load(const std::filesystem::path& path);
  // The settings of a file's text (path: where Save writes them).
  static Settings FromText(std::string_view text, const std::filesystem::path& path);

  std::optional<std::string> Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  // Leaves out every line of the key (comments and other keys kept).
  void Remove(std::string_view key);
  // The file's text: the lines as read, with the keys set since.
  std::string Text() const;
  // Rewrites the file whole, keeping comments and other keys.
  Status Save() const;

  const std::filesystem::path& path() const { return path_; }

  // Why a command of these settings may not be run, and how to mend that ("the folder /d may be
  // written by others (to mend: chmod go-w /d /d/glucoplan.conf)"); empty when the file and
  // its folder are trusted. Found by Load; settings made from a text are trusted.
  const std::string& distrust() const { return distrust_; }

  // A command the settings name (the printer).
  struct Command {
    std::string command;  // empty: none named, or not to be run
    std::string refusal;  // why a command named is not run, and how to mend it; empty when it runs
  };
  Command CommandOf(std::string_view key) const;

 private:
  std::filesystem::path path_;
  std::vector<std::string> lines_;
  std::string distrust_;
};

inline constexpr std::string_view kPasswordHashKey = "password_hash";
inline constexpr std::string_view kPasswordSetAgainKey = "password_set_again";
inline constexpr std::string_view kPrinterKey = "printer";
inline constexpr std::string_view kScreenDumpKey = "screen_dump";

}  // namespace glucoplan
