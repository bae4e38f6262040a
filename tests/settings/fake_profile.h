/*
 * Keeps each file as a list of entries under its exact path text and answers reads, writes and
 * deletions from that list. Calls through the interface are logged before they are carried out, so
 * a lookup that finds nothing still shows. Reads and updates share one search, which takes the
 * first entry whose section and key match. Tests may also fill or change the files directly, which
 * leaves no trace in the log.
 */
#pragma once
// An INI file in memory with the behaviour of the profile functions that IniFile
// relies on (names found regardless of letter case, a 255-byte read keeping 254 bytes),
// logging every call so that tests can see which path, section and key were used.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/profile_api.h"

namespace sorane::testing {

inline std::string Narrow(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

class FakeProfile final : public ProfileApi {
 public:
  struct Entry {
    std::u16string section, key, value;
  };
  // path -> entries in file order
  std::map<std::u16string, std::vector<Entry>> files;
  std::vector<std::string> calls;
  // When set, GetString hands back exactly this buffer.
  std::optional<std::u16string> raw_buffer;

  std::u16string GetString(std::u16string_view section, std::u16string_view key,
                           std::u16string_view def, int size, std::u16string_view path) override {
    Log("get", section, key, path);
    // The size, the default and the stored files play no part here, but the call has been logged.
    if (raw_buffer) return *raw_buffer;
    const Entry* found = Find(section, key, path);
    std::u16string value(found ? std::u16string_view(found->value) : def);
    // This also pads a short value with NULs. With size 255, 300 characters are cut to 254, while
    // "abc" gets 252 NULs, and the next line adds the last one. The size must be at least 1.
    value.resize(static_cast<size_t>(size - 1));  // cut to the room left for the NUL
    value.resize(static_cast<size_t>(size), u'\0');
    return value;
  }

  std::int32_t GetInt(std::u16string_view section, std::u16string_view key, std::int32_t def,
                      std::u16string_view path) override {
    Log("int", section, key, path);
    const Entry* found = Find(section, key, path);
    if (!found) return def;
    const std::string text = Narrow(found->value);
    // Reads a leading number and stops at the first other character: "-17x" gives -17. Text
    // without a number gives 0, not the default, which is kept for a missing entry.
    return static_cast<std::int32_t>(std::atol(text.c_str()));
  }

  void WriteString(std::u16string_view section, std::optional<std::u16string_view> key,
                   std::optional<std::u16string_view> value, std::u16string_view path) override {
    Log("write", section, key ? Narrow(*key) : "(null)", path, value ? Narrow(*value) : "(null)");
    // Creates the file if the path is new, even for a deletion, so PathExists finds it from then
    // on.
    auto& entries = files[std::u16string(path)];
    // No key means the whole section goes, whatever the value is.
    if (!key) {
      std::erase_if(entries, [&](const Entry& e) { return Same(e.section, section); });
    } else if (!value) {
      std::erase_if(entries,
                    [&](const Entry& e) { return Same(e.section, section) && Same(e.key, *key); });
    } else if (Entry* found = Find(section, *key, path)) {
      // The entry keeps its place and the spelling of its section and key; only the value changes.
      found->value = *value;
    } else {
      // New entries go to the end of the file, even if their section already has entries further
      // up.
      entries.push_back({std::u16string(section), std::u16string(*key), std::u16string(*value)});
    }
  }

  bool PathExists(std::u16string_view path) override {
    calls.push_back("exists " + Narrow(path));
    return files.contains(std::u16string(path));
  }

  // "section|key=value" lines of a file, in file order.
  std::vector<std::string> Lines(std::u16string_view path) const {
    std::vector<std::string> out;
    if (const auto it = files.find(std::u16string(path)); it != files.end()) {
      for (const Entry& e : it->second) {
        out.push_back(Narrow(e.section) + "|" + Narrow(e.key) + "=" + Narrow(e.value));
      }
    }
    return out;
  }

 private:
  static bool Same(std::u16string_view a, std::u16string_view b) {
    // Folds the ASCII letters only; other characters must match exactly.
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
  }

  // The pointer leads into the vector of the file, so it holds only until entries are added or
  // erased.
  Entry* Find(std::u16string_view section, std::u16string_view key, std::u16string_view path) {
    const auto it = files.find(std::u16string(path));
    if (it == files.end()) return nullptr;
    for (Entry& e : it->second) {
      if (Same(e.section, section) && Same(e.key, key)) return &e;
    }
    return nullptr;
  }

  void Log(const char* what, std::u16string_view section, std::u16string_view key,
           std::u16string_view path) {
    calls.push_back(std::string(what) + " " + Narrow(path) + "|" + Narrow(section) + "|" +
                    Narrow(key));
  }
  // Takes the key already narrowed, so that WriteString can pass "(null)" for a missing one.
  void Log(const char* what, std::u16string_view section, const std::string& key,
           std::u16string_view path, const std::string& value) {
    calls.push_back(std::string(what) + " " + Narrow(path) + "|" + Narrow(section) + "|" + key +
                    "=" + value);
  }
};

}  // namespace sorane::testing
