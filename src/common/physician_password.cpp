/*
 * Keeps the physician password in the settings as an Argon2 hash string made by libsodium, and
 * checks typed keys against it. Setting and checking both turn the text into capitals first, so
 * one hash serves either way of typing. Setting a password changes the settings in memory only;
 * the caller saves them, except in first-time setup, which saves by itself.
 */
#include "common/physician_password.h"

#include <sodium.h>

#include <cctype>

#include "common/text.h"

namespace glucoplan {

namespace {

bool HasLower(std::string_view text) {
  for (char c : text) {
    if (c >= 'a' && c <= 'z') return true;
  }
  return false;
}

bool HasUpper(std::string_view text) {
  for (char c : text) {
    if (c >= 'A' && c <= 'Z') return true;
  }
  return false;
}

}  // namespace

// A hash made with other cost limits gives 1, not -1, in the last check and so stays usable.
bool PasswordSettingUsable(const Settings& settings) {
  const auto hash = settings.Get(kPasswordHashKey);
  if (!hash || hash->size() >= crypto_pwhash_STRBYTES || !hash->starts_with("$argon2")) return false;
  if (sodium_init() < 0) return false;
  // -1: not a hash string of the library's form (cut short, bytes changed in its parameters).
  return crypto_pwhash_str_needs_rehash(hash->c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

bool PasswordAccepts(const Settings& settings, std::string_view keys) {
  if (keys.size() != kPasswordLength) return false;
  // "abc12" and "ABC12" go on to the same hash check, while "Abc12" stops here.
  if (HasLower(keys) && HasUpper(keys)) return false;
  if (!PasswordSettingUsable(settings)) return false;
  const std::string capitals = ToUpper(keys);
  const auto hash = settings.Get(kPasswordHashKey);
  return crypto_pwhash_str_verify(hash->c_str(), capitals.data(), capitals.size()) == 0;
}

bool IsValidNewPassword(std::string_view password) {
  if (password.size() != kPasswordLength) return false;
  for (char c : password) {
    // Where char is signed, bytes from 128 up are negative and fail the first comparison; where it
    // is unsigned, they fail the second.
    if (c <= ' ' || c >= 127) return false;
  }
  return true;
}

bool SetPassword(Settings& settings, std::string_view password) {
  if (!IsValidNewPassword(password) || sodium_init() < 0) return false;
  const std::string capitals = ToUpper(password);
  char hash[crypto_pwhash_STRBYTES];
  // On failure, such as too little memory for the hash, the settings keep the hash they had.
  if (crypto_pwhash_str(hash, capitals.data(), capitals.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return false;
  }
  settings.Set(kPasswordHashKey, hash);
  return true;
}

void NotePasswordSetAgain(Settings& settings, const FullDate& day) {
  settings.Set(kPasswordSetAgainKey, LongDate(day));
}

std::optional<std::string> PasswordSetAgainNote(const Settings& settings) {
  auto day = settings.Get(kPasswordSetAgainKey);
  if (!day || day->empty()) return std::nullopt;
  constexpr std::size_t kLongest = 30;  // the longest long date has 29: the file is outside input
  return day->substr(0, kLongest);
}

Status SaveDefaultPasswordWhenUnset(Settings& settings) {
  // A stored hash that is damaged still counts as set, so the default never replaces it.
  if (settings.Get(kPasswordHashKey) || !SetPassword(settings, kDefaultPassword)) return Status::Ok();
  return settings.Save();
}

}  // namespace glucoplan
