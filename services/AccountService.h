// The account service behind "/ucenter/user/": registration and login by user name and
// password, visitor login by device, login with a token kept from an earlier login, and
// the identity binding. Answers are {"code": 0 on success, "msg": text, "data": {...}}.
//
// Passwords are kept as libsodium Argon2id hashes; tokens are random, handed out once and
// kept only as their hash, and expire. Failed logins are counted per account and per
// address: past the limit within the window, logins are refused before any password is
// looked at. No password, token or ID number is ever written to the output.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "services/AccountStore.h"

namespace services {

class AccountService {
 public:
  using Form = std::multimap<std::string, std::string>;

  enum Code : int { kOk = 0, kBadInput = 1, kNameTaken = 2, kWrongLogin = 3, kLocked = 4, kBadToken = 5, kBadCard = 6 };
  static constexpr std::int64_t kTokenSeconds = 30LL * 24 * 3600;
  static constexpr int kAccountFailureLimit = 5;
  static constexpr int kAddressFailureLimit = 20;
  static constexpr std::int64_t kFailureWindowSeconds = 15 * 60;

  // Throws std::runtime_error when libsodium cannot start or the database cannot be opened.
  AccountService(const std::filesystem::path& database, std::function<std::int64_t()> clock);

  nlohmann::json Register(const Form& form, const std::string& address);
  nlohmann::json Login(const Form& form, const std::string& address);
  nlohmann::json VisitorLogin(const Form& form, const std::string& address);
  nlohmann::json TokenLogin(const Form& form, const std::string& address);
  nlohmann::json BindCard(const Form& form, const std::string& address);

  static bool ValidUsername(const std::string& name);
  static bool ValidPassword(const std::string& password);

  AccountStore& Store() { return _store; }

 private:
  static std::string Field(const Form& form, const char* name);
  static nlohmann::json Answer(int code, const std::string& msg, nlohmann::json data = nlohmann::json::object());
  nlohmann::json LoggedIn(const Account& account);
  std::string NewToken(const Account& account);

  AccountStore _store;
  std::function<std::int64_t()> _clock;
};

}  // namespace services
