/*
 * Reads a test script into a list of timed commands. Load fetches the file and hands its text to
 * Parse, which splits each line into words, lets ParseLine fill a command from them, and finally
 * sorts the commands by time. Errors travel back as text, where an empty string means success. The
 * first bad line ends the parsing and leaves a script with an error and no commands.
 */
#include "app/script/Script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace app {
namespace {

// Splits a line into words; a word in double quotes may hold spaces and \" or \\.
bool Words(std::string_view line, std::vector<std::string>& words, std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    // A carriage return counts as a blank, so files with Windows line ends read the same.
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        // The word ends at the closing quote even if no blank follows, so "a"b gives two words. An
        // empty pair of quotes gives an empty word, which still counts as an argument.
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash takes the next character as it stands, whichever it is. One at the very end
        // of the line has nothing to take, and the text is then reported as not closed.
        if (c == '\\' && i < line.size()) {
          word += line[i++];
          continue;
        }
        word += c;
      }
      if (!closed) {
        error = "a quoted text is not closed";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return true;
}

bool Number(const std::string& word, double& value) {
  const char* end = word.data() + word.size();
  const auto [stop, failure] = std::from_chars(word.data(), end, value);
  // The whole word must be used up, so "1.5s" is refused. from_chars also accepts "inf" and "nan",
  // which isfinite turns away.
  return failure == std::errc() && stop == end && std::isfinite(value);
}

// Reads the words from index `first` as numbers into the values.
bool Numbers(const std::vector<std::string>& words, std::size_t first, std::initializer_list<double*> values) {
  std::size_t i = first;
  // Stops at the first failure, with earlier values already written. Words left over are not
  // noticed here; want has checked their count before.
  for (double* v : values)
    if (i >= words.size() || !Number(words[i++], *v)) return false;
  return true;
}

std::string ParseLine(const std::vector<std::string>& w, ScriptCommand& c) {
  // Three words are the least a command has; w[1] and w[2] below rely on this.
  if (w.size() < 3 || w[0] != "at") return "a line reads 'at SECONDS COMMAND ...'";
  if (!Number(w[1], c.at) || c.at < 0) return "'" + w[1] + "' is no time in seconds";
  const std::string& name = w[2];
  // What follows "at", the time and the command name.
  const std::size_t args = w.size() - 3;
  // Gives an empty string when the count fits, else the message with the right form. Each branch
  // calls it before it reads w[3] or beyond.
  const auto want = [&](std::size_t n, const char* form) -> std::string {
    return args == n ? std::string() : "'" + name + "' reads '" + form + "'";
  };
  // Numbers are parsed as doubles into these and then narrowed to the floats of the command.
  double a = 0, b = 0, x = 0, y = 0, s = 0;
  if (name == "tap") {
    if (auto e = want(2, "tap X Y"); !e.empty()) return e;
    if (!Numbers(w, 3, {&a, &b})) return "tap wants two numbers";
    c.kind = ScriptCommand::Kind::Tap;
    c.from = {static_cast<float>(a), static_cast<float>(b)};
  } else if (name == "tap-on") {
    if (auto e = want(1, "tap-on \"PATH\""); !e.empty()) return e;
    c.kind = ScriptCommand::Kind::TapOn;
    c.target = w[3];
  } else if (name == "key") {
    if (auto e = want(1, "key NAME"); !e.empty()) return e;
    const auto key = Script::KeyNamed(w[3]);
    // The message spells out the names that KeyNamed knows, so a new key has to be added in both
    // places.
    if (!key) return "no key '" + w[3] + "' (Enter, Back, Up, Down, Left, Right, PageUp, PageDown)";
    c.kind = ScriptCommand::Kind::Key;
    c.key = *key;
  } else if (name == "drag") {
    if (auto e = want(5, "drag X1 Y1 X2 Y2 SECONDS"); !e.empty()) return e;
    if (!Numbers(w, 3, {&a, &b, &x, &y, &s}) || s < 0) return "drag wants five numbers, the last not negative";
    c.kind = ScriptCommand::Kind::Drag;
    c.from = {static_cast<float>(a), static_cast<float>(b)};
    c.to = {static_cast<float>(x), static_cast<float>(y)};
    c.seconds = static_cast<float>(s);
  } else if (name == "wheel") {
    if (auto e = want(1, "wheel NOTCHES"); !e.empty()) return e;
    if (!Numbers(w, 3, {&s})) return "wheel wants a number";
    c.kind = ScriptCommand::Kind::Wheel;
    // The notches travel in the seconds field, and unlike a duration they may be negative.
    c.seconds = static_cast<float>(s);
  } else if (name == "screenshot") {
    if (auto e = want(1, "screenshot FILE"); !e.empty()) return e;
    c.kind = ScriptCommand::Kind::Screenshot;
    c.target = w[3];
  } else if (name == "expect-text") {
    if (auto e = want(2, "expect-text \"PATH\" \"TEXT\""); !e.empty()) return e;
    c.kind = ScriptCommand::Kind::ExpectText;
    c.target = w[3];
    c.text = w[4];
  } else if (name == "wait-for") {
    if (auto e = want(2, "wait-for \"PATH\" SECONDS"); !e.empty()) return e;
    if (!Numbers(w, 4, {&s}) || s < 0) return "wait-for wants a number of seconds, not negative";
    c.kind = ScriptCommand::Kind::WaitFor;
    c.target = w[3];
    c.seconds = static_cast<float>(s);
  } else if (name == "expect-focus") {
    if (auto e = want(1, "expect-focus \"PATH\""); !e.empty()) return e;
    c.kind = ScriptCommand::Kind::ExpectFocus;
    c.target = w[3];
  } else {
    return "unknown command '" + name + "'";
  }
  return {};
}

}  // namespace

std::optional<engine::Key> Script::KeyNamed(std::string_view name) {
  using engine::Key;
  // Names match exactly, including capitals: "Enter" is found, "enter" is not.
  static constexpr std::array<std::pair<std::string_view, Key>, 8> kKeys{{{"Enter", Key::Enter},
                                                                          {"Back", Key::Back},
                                                                          {"Up", Key::Up},
                                                                          {"Down", Key::Down},
                                                                          {"Left", Key::Left},
                                                                          {"Right", Key::Right},
                                                                          {"PageUp", Key::PageUp},
                                                                          {"PageDown", Key::PageDown}}};
  for (const auto& [n, key] : kKeys)
    if (n == name) return key;
  return std::nullopt;
}

Script Script::Parse(std::string_view text) {
  Script script;
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further line break find gives npos, and min turns that into the end of the text,
    // so a last line without a break is read too.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank lines and comments are skipped, so the number in an error matches the
    // line in an editor.
    ++number;
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') continue;
    std::vector<std::string> words;
    std::string error;
    ScriptCommand command;
    command.line = number;
    // ParseLine runs only on a line that split cleanly; otherwise error already holds the reason.
    if (Words(line, words, error)) error = ParseLine(words, command);
    if (!error.empty()) {
      script._error = "line " + std::to_string(number) + ": " + error;
      // Drops the commands read so far, so a faulty script never runs in part.
      script._commands.clear();
      return script;
    }
    script._commands.push_back(std::move(command));
  }
  // Lines may stand in any order of time. The stable sort keeps commands with the same time in the
  // order they were written, so a tap and a check after it at one moment stay that way round.
  std::stable_sort(script._commands.begin(), script._commands.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; });
  return script;
}

Script Script::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // A file that cannot be opened is reported like a parse error, so callers have one place to
    // look.
    Script script;
    script._error = "cannot read the script " + file;
    return script;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

double Script::endTime() const {
  double end = 0;
  // A drag lasts beyond its start: at 10 with 2 seconds it ends at 12. Other kinds count only
  // their start, also wait-for with its seconds, and an empty script ends at 0.
  for (const ScriptCommand& c : _commands)
    end = std::max(end, c.at + (c.kind == ScriptCommand::Kind::Drag ? c.seconds : 0));
  return end;
}

}  // namespace app
