// The exit statuses of the glucoplan executable, shared by the interactive run and the commands.
#pragma once

namespace glucoplan {

inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;         // a file problem, the folder in use, an internal error
inline constexpr int kExitUsage = 2;         // bad arguments
inline constexpr int kExitScriptRanOut = 3;  // the key script ended before the suite did
inline constexpr int kExitInterrupted = 130;

}  // namespace glucoplan
