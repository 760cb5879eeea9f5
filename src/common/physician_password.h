// The physician password: five keys, kept in the settings only as a salted hash. It is accepted
// typed in capitals or in small letters, never in a mixture of both.
#pragma once

#include <string>
#include <string_view>

#include "common/settings.h"

namespace glucoplan {

inline constexpr int kPasswordLength = 5;
// Written by first-time setup on a folder with no patients; never accepted without its hash.
inline constexpr std::string_view kDefaultPassword = "MAPLE";

// True when the settings hold a password hash of the stored form. A missing or damaged hash
// opens nothing: there is no fallback to the default password.
bool PasswordSettingUsable(const Settings& settings);
// True when the five keys (Return and Backspace included as characters) are the password.
bool PasswordAccepts(const Settings& settings, std::string_view keys);
// A new password must be five printable characters without blanks.
bool IsValidNewPassword(std::string_view password);
// Stores the hash of the password's capital form in the settings (not yet saved).
bool SetPassword(Settings& settings, std::string_view password);
// First-time setup: when the settings hold no password, the default's hash is stored and the
// settings saved. A problem only when they cannot be saved.
Status SaveDefaultPasswordWhenUnset(Settings& settings);

}  // namespace glucoplan
