/*
 * Turns a file name written inside one file into a path in that file's folder, and tells whether a
 * path leads out of that folder once links are resolved. Find tries the exact name first and turns
 * to the folder's listing only when it is missing. Listings and resolved folders are kept as long
 * as the object, so a name added to a listed folder later is found only by its exact spelling.
 */
#include "structure/ReferencedFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace structure {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// What follows the last separator of either kind, without a drive letter.
std::string BaseName(const std::string& name) {
  const std::size_t separator = name.find_last_of("/\\");
  std::string base = separator == std::string::npos ? name : name.substr(separator + 1);
  // A name without a separator can still carry its drive: "C:Sub.STP" becomes "Sub.STP".
  if (base.size() >= 2 && base[1] == ':' && std::isalpha(static_cast<unsigned char>(base[0])))
    base.erase(0, 2);
  if (base == "." || base == ".." || base.find('\0') != std::string::npos) base.clear();
  return base;
}

std::string FolderOf(const std::string& file) { return fs::path(file).parent_path().string(); }

// With '/' between the folder and the name on every system, which Windows
// takes too: a message then shows one kind of separator, where the
// preferred one of Windows would be escaped in it.
std::string InFolder(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : (fs::path(folder) / name).generic_string();
}

}  // namespace

ReferencedFile ReferencedFiles::Find(const std::string& referencing, const std::string& name) {
  ReferencedFile found;
  const std::string base = BaseName(name);
  if (base.empty()) return found;
  const std::string folder = FolderOf(referencing);
  found.path = InFolder(folder, base);
  std::error_code code;
  // Asks about the link itself, not its target: a dangling link counts as there and keeps its
  // exact name.
  if (fs::exists(fs::symlink_status(found.path, code))) return found;
  const auto& listing = Listing(folder);
  const auto match = listing.find(Lower(base));
  // Without a match, path keeps the exact name, so a failed open tells the name asked for.
  if (match != listing.end()) {
    found.path = InFolder(folder, match->second);
    found.caseDiffers = true;
  }
  return found;
}

const std::unordered_map<std::string, std::string>& ReferencedFiles::Listing(
    const std::string& folder) {
  const auto known = _listings.find(folder);
  if (known != _listings.end()) return known->second;
  // Entered before the folder is read, so one that cannot be read stays empty and is not tried
  // again.
  std::unordered_map<std::string, std::string>& listing = _listings[folder];
  std::error_code code;
  for (fs::directory_iterator entry(folder.empty() ? "." : folder, code), end;
       !code && entry != end; entry.increment(code)) {
    const std::string name = entry->path().filename().string();
    std::string& kept = listing[Lower(name)];
    // Directory order is unspecified; of "Sub.stp" and "SUB.stp" the second is kept, whichever
    // comes first.
    if (kept.empty() || name < kept) kept = name;
  }
  return listing;
}

bool ReferencedFiles::Outside(const std::string& referencing, const std::string& path,
                              std::string& resolved) {
  const std::string folder = FolderOf(referencing);
  auto known = _resolvedFolders.find(folder);
  if (known == _resolvedFolders.end()) {
    std::error_code code;
    const fs::path canonical = fs::canonical(folder.empty() ? "." : folder, code);
    known = _resolvedFolders.emplace(folder, code ? std::string() : canonical.string()).first;
  }
  std::error_code code;
  const fs::path target = fs::canonical(path, code);
  // An empty entry marks a folder that did not resolve; resolved is then left untouched.
  if (code || known->second.empty()) return false;
  resolved = target.string();
  const fs::path within(known->second);
  // Compares whole path components, not characters: for the folder /data, /database/a.stp is
  // outside and /data/a.stp inside.
  const auto [end, rest] =
      std::mismatch(within.begin(), within.end(), target.begin(), target.end());
  (void)rest;
  return end != within.end();
}

}  // namespace structure
