// The options of one command (`--patient 2 --out FILE --dry-run FILE`): each is taken by name,
// then Finish() reports whatever nobody took, so a mistyped option is an error, never ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glucoplan {

class VerbArguments {
 public:
  explicit VerbArguments(std::vector<std::string> args);

  // The value after `option`; nullopt when the option is absent. An option given without a value
  // or twice is an error (see error()).
  std::optional<std::string> Value(std::string_view option);
  // A whole-number value in [low, high]; nullopt when absent or bad (bad sets error()).
  std::optional<int> Number(std::string_view option, int low, int high);
  // True when the flag is there.
  bool Flag(std::string_view option);
  // The arguments that are not options, in order (taken once).
  std::vector<std::string> Positionals();
  // The first problem met, or the first argument nobody took; empty when all is well. The text
  // is the message without "glucoplan: ".
  std::string Finish() const;

 private:
  void Fail(std::string message);

  std::vector<std::string> args_;
  std::vector<bool> taken_;
  std::string error_;
};

}  // namespace glucoplan
