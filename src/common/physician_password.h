// The physician password: five keys, kept in the settings only as a salted hash. It is accepted
// typed in capitals or in small letters, never in a mixture of both.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/dates.h"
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
// A password set anew over a missing or damaged setting (without the old one) leaves a note of
// the day in the settings, which the gate shows once at its next start.
void NotePasswordSetAgain(Settings& settings, const FullDate& day);
// The day of that note as stored ("Monday, January 4, 2027", cut to 30 characters); nullopt
// when there is none.
std::optional<std::string> PasswordSetAgainNote(const Settings& settings);
// First-time setup: when the settings hold no password, the default's hash is stored and the
// settings saved. A problem only when they cannot be saved.
Status SaveDefaultPasswordWhenUnset(Settings& settings);

}  // namespace glucoplan
