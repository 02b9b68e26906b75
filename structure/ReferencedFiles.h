// Where the file that a STEP file names is looked for. The name comes from
// the file, so it decides nothing but a name: its base name (what follows
// the last '/' or '\', a drive letter dropped) in the folder of the file
// that names it. Where no file there has that name, one whose name differs
// from it only in case is taken, as the system that wrote the file may not
// have told case apart. A file reached through a link that leaves the
// folder is told, on the path the link resolves to.
//
//   ReferencedFiles files;
//   const ReferencedFile found = files.Find("/data/top.stp", "C:\\work\\Sub.STP");
//   // found.path: "/data/sub.stp" where only that one is there, found.caseDiffers
#ifndef STRUCTURE_REFERENCEDFILES_H
#define STRUCTURE_REFERENCEDFILES_H

#include <string>
#include <unordered_map>

namespace structure {

struct ReferencedFile {
  // The path to read, in the referencing file's folder; empty when the name
  // names no file (it ends in a separator, or is "." or "..").
  std::string path;
  // The name was not there and path has the one that differs only in case.
  bool caseDiffers = false;
};

class ReferencedFiles {
 public:
  ReferencedFile Find(const std::string& referencing, const std::string& name);

  // Whether path, its links resolved, lies outside the folder of
  // referencing, its links resolved too; resolved receives where it lies.
  bool Outside(const std::string& referencing, const std::string& path, std::string& resolved);

 private:
  // The names of the files of a folder, by their lower-case form; the first
  // in byte order where several share one. Each folder is listed once.
  const std::unordered_map<std::string, std::string>& Listing(const std::string& folder);

  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> _listings;
  std::unordered_map<std::string, std::string> _resolvedFolders;
};

}  // namespace structure

#endif
