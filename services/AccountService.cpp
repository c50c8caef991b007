/*
 * Turns form fields into JSON answers for registration, the password, visitor and token logins,
 * and the identity binding. Each successful login ends in LoggedIn, which has NewToken store a
 * fresh token's digest and sends the token itself to the client. Accounts, tokens and failure
 * counters live in _store; the time comes from _clock, so expiry and lockout follow the clock
 * passed in. The constructor starts libsodium, which the hashing and random helpers need.
 */
#include "services/AccountService.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

#include "services/IdCard.h"

namespace services {
namespace {

using nlohmann::json;

// sodium_bin2hex also writes a closing NUL, so the buffer is one character longer than the digits
// and pop_back removes it: 16 bytes take 33 characters and give 32.
std::string Hex(const unsigned char* bytes, std::size_t size) {
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

// An unkeyed BLAKE2b hash without a salt: equal text gives an equal digest, so a token can be
// found again by its digest alone.
std::string Digest(const std::string& text) {
  unsigned char hash[crypto_generichash_BYTES];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
  return Hex(hash, sizeof hash);
}

std::string RandomHex(std::size_t bytes) {
  std::string raw(bytes, '\0');
  randombytes_buf(raw.data(), raw.size());
  return Hex(reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
}

bool Allowed(char c, bool password) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') return true;
  // The password's extra characters: + , . < > ? and the range from = to _ (= > ? @ A-Z [ \ ] ^ _).
  return password && (c == '+' || c == ',' || c == '.' || c == '<' || (c >= '=' && c <= '_'));
}

bool Matches(const std::string& text, bool password) {
  return text.size() >= 6 && text.size() <= 16 &&
         std::all_of(text.begin(), text.end(), [password](char c) { return Allowed(c, password); });
}

}  // namespace

AccountService::AccountService(const std::filesystem::path& database, std::function<std::int64_t()> clock)
    : _store(database), _clock(std::move(clock)) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

bool AccountService::ValidUsername(const std::string& name) { return Matches(name, false); }
bool AccountService::ValidPassword(const std::string& password) { return Matches(password, true); }

std::string AccountService::Field(const Form& form, const char* name) {
  const auto it = form.find(name);
  return it == form.end() ? "" : it->second;
}

json AccountService::Answer(int code, const std::string& msg, json data) {
  return json{{"code", code}, {"msg", msg}, {"data", std::move(data)}};
}

// The caller gets the token and the store only its digest, so a lost token can't be read back. It
// expires 2,592,000 seconds after the clock's present time.
std::string AccountService::NewToken(const Account& account) {
  const std::string token = RandomHex(32);
  _store.AddToken(Digest(token), account.id, _clock() + kTokenSeconds);
  return token;
}

json AccountService::LoggedIn(const Account& account) {
  return Answer(kOk, "ok",
                json{{"username", account.username}, {"open_id", account.openId}, {"token", NewToken(account)},
                     {"id_card", account.bound}});
}

json AccountService::Register(const Form& form, const std::string&) {
  const std::string username = Field(form, "username");
  const std::string password = Field(form, "pwd");
  if (!ValidUsername(username)) return Answer(kBadInput, "The user name needs 6 to 16 letters, digits or _.");
  if (!ValidPassword(password)) return Answer(kBadInput, "The password needs 6 to 16 letters, digits or signs.");
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("the password could not be hashed (out of memory)");
  // The id 0 is a placeholder that Add does not write; SQLite assigns the real one. The account is
  // therefore read back by name, because the token row must carry the real id.
  Account account{0, username, hash, RandomHex(16), false};
  if (!_store.Add(account)) return Answer(kNameTaken, "This user name is taken.");
  return LoggedIn(*_store.ByName(username));
}

json AccountService::Login(const Form& form, const std::string& address) {
  const std::string username = Field(form, "username");
  const std::string password = Field(form, "pwd");
  const std::int64_t now = _clock();
  // The prefixes keep a user name and an address with the same text from sharing one counter.
  const std::string accountKey = "user:" + username, addressKey = "addr:" + address;
  // With five failures, the first at second 1000, the sixth attempt is refused until second 1900,
  // when the 900-second window has run out. A refused attempt returns before AddFailure, so it
  // does not raise the count.
  if (_store.Failures(accountKey, now, kFailureWindowSeconds) >= kAccountFailureLimit ||
      _store.Failures(addressKey, now, kFailureWindowSeconds) >= kAddressFailureLimit)
    return Answer(kLocked, "Too many failed logins. Please try again in 15 minutes.");
  const std::optional<Account> account = _store.ByName(username);
  // A visitor account has an empty hash and is turned away here, so it can't be entered with a
  // password.
  const bool ok = account && !account->passwordHash.empty() &&
                  crypto_pwhash_str_verify(account->passwordHash.c_str(), password.data(), password.size()) == 0;
  if (!ok) {
    _store.AddFailure(accountKey, now, kFailureWindowSeconds);
    _store.AddFailure(addressKey, now, kFailureWindowSeconds);
    return Answer(kWrongLogin, "The user name or the password is wrong.");
  }
  // Only the account's counter is cleared. The address keeps its count, so one good login does not
  // wipe out failures against other accounts.
  _store.ClearFailures(accountKey);
  return LoggedIn(*account);
}

// A visitor is one account per application and device, without a password.
json AccountService::VisitorLogin(const Form& form, const std::string&) {
  const std::string device = Field(form, "device");
  if (device.empty() || device.size() > 128) return Answer(kBadInput, "The device is missing.");
  // The line break keeps "ab" with "c" apart from "a" with "bc". The name has 24 characters, over
  // the 16 that Register accepts, so no registered name can collide with it.
  const std::string username = "visitor_" + Digest(Field(form, "appid") + "\n" + device).substr(0, 16);
  if (!_store.ByName(username)) _store.Add(Account{0, username, "", RandomHex(16), false});
  return LoggedIn(*_store.ByName(username));
}

// The token is used once: the answer carries a new one, so a token that leaks goes stale.
json AccountService::TokenLogin(const Form& form, const std::string&) {
  const std::string hash = Digest(Field(form, "token"));
  const std::optional<Account> account = _store.ByToken(hash, _clock());
  if (!account) return Answer(kBadToken, "The login has expired. Please log in again.");
  _store.DropToken(hash);
  return LoggedIn(*account);
}

json AccountService::BindCard(const Form& form, const std::string&) {
  const std::optional<Account> account = _store.ByToken(Digest(Field(form, "token")), _clock());
  if (!account) return Answer(kBadToken, "The login has expired. Please log in again.");
  const std::string name = Field(form, "cardname");
  std::string id = Field(form, "cardid");
  // Both spellings of the check character must give the same digest, so x becomes X before Digest
  // runs.
  if (!id.empty() && id.back() == 'x') id.back() = 'X';
  if (!IdCard::ValidName(name) || !IdCard::ValidNumber(id)) return Answer(kBadCard, "实名认证失败");
  _store.Bind(account->id, name, Digest(id));
  return Answer(kOk, "ok");
}

}  // namespace services
