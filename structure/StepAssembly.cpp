// From the STEP files of one assembly to the host's structure: the files
// that document references name are read once each, one at a time and
// without recursion (a work list of the files being followed), every file's
// top product is joined to the definitions that stand for it, and the ids
// are given last, over the whole structure.
#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "structure/InputFile.h"
#include "structure/LoadProgress.h"
#include "structure/ReferencedFiles.h"
#include "structure/ShownText.h"
#include "structure/StepModel.h"
#include "structure/StepNames.h"
#include "structure/StepStructure.h"
#include "structure/StructureCheck.h"
#include "structure/StructureLoad.h"
#include "structure/step/StepContent.h"

namespace structure {

namespace {

namespace fs = std::filesystem;

// A path as a message shows it: escaped, since part of it comes from a file.
std::string ShownPath(const std::string& path) {
  constexpr std::size_t kLongestPath = 4096;
  return Escaped(path, kLongestPath);
}

// Where the reader gives a line, it leads the message: "LINE: what".
std::string Located(const std::string& file, const std::string& message) {
  const bool line = !message.empty() && std::isdigit(static_cast<unsigned char>(message[0]));
  return file + (line ? ":" : ": ") + message;
}

bool NamesStepFile(std::string_view name) {
  std::string extension = fs::path(NameInsideCompressed(std::string(name))).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".stp" || extension == ".step" || extension == ".p21";
}

// One file's content, up to the limit of a STEP file; where the input ends
// early, its own fault is what counts. The file is let go once read.
bool ReadContent(InputFile& input, step::StepContent& content, std::string& error) {
  if (!input.SetLimit(kMaxStepFileBytes, "a STEP file", error)) return false;
  const bool read = ReadStepContent(input.Stream(), content, error);
  const bool failed = input.Failed(error);
  input.Close();
  return !failed && read;
}

struct LoadedFile {
  std::string path;   // the path to read
  std::string shown;  // the path as messages show it
  step::StepContent content;
  std::size_t firstNode = 0;           // the node of its first definition
  std::vector<std::size_t> linked;     // files whose top products it takes in
  std::optional<std::string> fault;    // why it could not be read
  std::optional<std::size_t> standIn;  // the first definition that names it
  bool following = false;              // on the work list
  // The definitions that none of its assemblies uses, found once: every
  // product that names the file asks for its top products again.
  std::optional<std::vector<std::size_t>> unused;
};

// A file of the work list: the next of its definitions to look at, and the
// definition that stands for it in the file that named it.
struct Following {
  std::size_t file;
  std::size_t next = 0;
  std::size_t namedBy = 0;
  std::size_t definition = 0;
};

// What is told once for each referenced file however many products name it,
// with their count.
enum class NoticeKind { Fault, Outside, Case };

struct Notice {
  std::size_t line;   // in warnings
  std::string first;  // the first product that names the file, after its file
  std::size_t count;
  std::string (*text)(const Notice&, const std::string&);
  std::string detail;
};

std::string Products(const Notice& notice) {
  return notice.first + (notice.count == 1
                             ? std::string()
                             : " and " + std::to_string(notice.count - 1) +
                                   (notice.count == 2 ? " other product" : " other products"));
}

// The instances of each reference, in their order, by the index of the
// reference each instantiates.
Containment ContainmentOf(std::size_t references, const std::vector<InstanceNaming>& instances,
                          const std::vector<std::uint32_t>& parents) {
  Containment containment;
  containment.first.assign(references + 1, 0);
  for (const std::uint32_t parent : parents) ++containment.first[parent + 1];
  for (std::size_t r = 0; r < references; ++r) containment.first[r + 1] += containment.first[r];
  std::vector<std::size_t> next(containment.first.begin(), containment.first.end() - 1);
  containment.of.resize(instances.size());
  for (std::size_t i = 0; i < instances.size(); ++i)
    containment.of[next[parents[i]]++] = static_cast<std::uint32_t>(instances[i].of);
  return containment;
}

// The definitions of every file read are nodes; a definition that stands for
// another file's top product is joined with it into one class, which becomes
// one reference.
class AssemblyReader {
 public:
  AssemblyReader(std::vector<std::string>& warnings, LoadProgress* progress)
      : _warnings(warnings), _progress(progress) {}

  // Appends the referenced files looked for, read or not.
  void ReferencedFiles(std::vector<std::string>& files) const {
    for (std::size_t file = 1; file < _files.size(); ++file) files.push_back(_files[file].path);
  }

  bool Read(InputFile& input, const std::string& shown, sim::ProductStructure& structure,
            std::string& error) {
    LoadedFile main;
    main.path = shown;
    main.shown = shown;
    std::string fault;
    if (!ReadContent(input, main.content, fault)) {
      error = Located(shown, fault);
      return false;
    }
    if (main.content.definitions.empty()) {
      error = shown + ": holds no product (no PRODUCT_DEFINITION)";
      return false;
    }
    AddFile(std::move(main), Key(shown));
    const bool followed = FollowDocuments(error);
    for (const Notice& notice : _notices)
      _warnings[notice.line] = notice.text(notice, notice.detail);
    return followed && Build(structure, error);
  }

 private:
  static std::string Key(const std::string& path) {
    std::error_code code;
    const fs::path canonical = fs::weakly_canonical(path, code);
    return code ? fs::absolute(path, code).lexically_normal().string() : canonical.string();
  }

  std::size_t AddFile(LoadedFile file, const std::string& key) {
    file.firstNode = _parent.size();
    for (std::size_t d = 0; d < file.content.definitions.size(); ++d) {
      _parent.push_back(_parent.size());
      _hasChildren.push_back(false);
      _nodeFile.push_back(_files.size());
    }
    for (const step::Usage& usage : file.content.usages)
      _hasChildren[file.firstNode + usage.relating] = true;
    _byKey.emplace(key, _files.size());
    _files.push_back(std::move(file));
    return _files.size() - 1;
  }

  std::size_t Find(std::size_t node) {
    while (_parent[node] != node) node = _parent[node] = _parent[_parent[node]];
    return node;
  }

  // The earlier node stays the class's own, so that a file's ids come before
  // those of the files it references.
  void Join(std::size_t a, std::size_t b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return;
    if (b < a) std::swap(a, b);
    _parent[b] = a;
    _hasChildren[a] = _hasChildren[a] || _hasChildren[b];
  }

  std::string Product(std::size_t file, std::size_t definition) const {
    const step::StepContent& content = _files[file].content;
    const step::Definition& d = content.definitions[definition];
    const std::string_view id = content.Text(d.productId);
    return "product " + Escaped(id.empty() ? content.Text(d.productName) : id) + " (" +
           step::StepContent::Label(d) + ")";
  }

  // The top products of a file: the definitions that none of its assemblies
  // uses and that have children or a shape.
  std::vector<std::size_t> Tops(std::size_t file) {
    LoadedFile& loaded = _files[file];
    if (!loaded.unused) {
      std::vector<bool> used(loaded.content.definitions.size(), false);
      for (const step::Usage& usage : loaded.content.usages) used[usage.related] = true;
      loaded.unused.emplace();
      for (std::size_t d = 0; d < used.size(); ++d)
        if (!used[d]) loaded.unused->push_back(d);
    }
    std::vector<std::size_t> tops;
    for (std::size_t d : *loaded.unused)
      if (_hasChildren[Find(loaded.firstNode + d)] || loaded.content.definitions[d].hasShape)
        tops.push_back(d);
    return tops;
  }

  // Tells a referenced file once, counting the products that name it after
  // the first.
  void Tell(NoticeKind kind, const std::string& key, std::size_t file, std::size_t definition,
            std::string (*text)(const Notice&, const std::string&), const std::string& detail) {
    const auto [known, added] =
        _noticeOf.emplace(std::to_string(static_cast<int>(kind)) + key, _notices.size());
    if (!added) {
      ++_notices[known->second].count;
      return;
    }
    _notices.push_back(
        {_warnings.size(), _files[file].shown + ": " + Product(file, definition), 1, text, detail});
    _warnings.emplace_back();
  }

  // The definitions without children of the files whose documents name STEP
  // files take in the structure of those files' top products, the files
  // that those files name first.
  bool FollowDocuments(std::string& error) {
    std::vector<Following> work{{0}};
    _files[0].following = true;
    while (!work.empty()) {
      const std::size_t file = work.back().file;
      const std::size_t count = _files[file].content.definitions.size();
      std::optional<std::size_t> opened;
      while (!opened && work.back().next < count) {
        const std::size_t d = work.back().next++;
        if (_hasChildren[_files[file].firstNode + d]) continue;
        const step::StepContent& content = _files[file].content;
        const step::Definition& definition = content.definitions[d];
        const step::TextSpan* documents = content.documents.data() + definition.firstDocument;
        const step::TextSpan* named =
            std::find_if(documents, documents + definition.documentCount,
                         [&](step::TextSpan name) { return NamesStepFile(content.Text(name)); });
        if (named == documents + definition.documentCount) continue;
        if (!Follow(work, file, d, std::string(content.Text(*named)), opened, error)) return false;
      }
      if (opened) {
        work.push_back({*opened, 0, file, work.back().next - 1});
        continue;
      }
      const Following done = work.back();
      work.pop_back();
      _files[done.file].following = false;
      if (!work.empty()) Link(done.namedBy, done.definition, done.file);
    }
    return true;
  }

  // Follows the file that definition names: links it when it is read
  // already, or reads it and gives it in opened, to be followed first.
  bool Follow(const std::vector<Following>& work, std::size_t file, std::size_t definition,
              const std::string& name, std::optional<std::size_t>& opened, std::string& error) {
    const ReferencedFile found = _referenced.Find(_files[file].path, name);
    if (found.path.empty()) {
      Tell(
          NoticeKind::Fault, _files[file].shown + "\n" + name, file, definition,
          [](const Notice& notice, const std::string& detail) {
            return Products(notice) + ": the referenced file " + detail + " names no file; " +
                   (notice.count == 1 ? "it stays a leaf" : "they stay leaves");
          },
          Quoted(name));
      return true;
    }
    const std::string shown = ShownPath(found.path);
    const std::string key = Key(found.path);
    auto known = _byKey.find(key);
    if (known != _byKey.end() && _files[known->second].following) {
      std::vector<std::size_t> cycle;
      for (auto at = work.begin(); at != work.end(); ++at)
        if (at->file == known->second || !cycle.empty()) cycle.push_back(at->file);
      error = _files[file].shown + ": " + Product(file, definition) +
              ": files that reference each other in a cycle: " + Cycle(cycle) + shown;
      return false;
    }
    if (found.caseDiffers)
      Tell(
          NoticeKind::Case, key, file, definition,
          [](const Notice& notice, const std::string& detail) {
            return Products(notice) + ": " + (notice.count == 1 ? "reads " : "read ") + detail +
                   ", whose name differs in case";
          },
          shown + " for the referenced file " + Quoted(name));
    std::string resolved;
    if (_referenced.Outside(_files[file].path, found.path, resolved))
      Tell(
          NoticeKind::Outside, key, file, definition,
          [](const Notice& notice, const std::string& detail) {
            return Products(notice) + ": " + (notice.count == 1 ? "reads" : "read") +
                   " the referenced file " + detail;
          },
          ShownPath(resolved) + " from outside the folder of " + _files[file].shown);
    if (known == _byKey.end()) {
      const std::size_t read = ReadReferenced(found.path, shown, key);
      if (_stopped) {
        error = shown + ": " + kLoadStopped;
        return false;
      }
      if (!_files[read].fault) {
        _files[read].following = true;
        opened = read;
        return true;
      }
      known = _byKey.find(key);
    }
    if (_files[known->second].fault) {
      Tell(
          NoticeKind::Fault, key, file, definition,
          [](const Notice& notice, const std::string& detail) {
            return Products(notice) + ": " + detail + "; " +
                   (notice.count == 1 ? "it stays a leaf" : "they stay leaves");
          },
          *_files[known->second].fault);
      return true;
    }
    Link(file, definition, known->second);
    return true;
  }

  // The files of a cycle, the first and last few where there are many.
  std::string Cycle(const std::vector<std::size_t>& files) const {
    constexpr std::size_t kShown = 8;
    std::string shown;
    for (std::size_t k = 0; k < files.size(); ++k) {
      if (files.size() > kShown && k == kShown / 2) {
        shown += "... (" + std::to_string(files.size() - kShown) + " more) -> ";
        k = files.size() - kShown / 2;
      }
      shown += _files[files[k]].shown + " -> ";
    }
    return shown;
  }

  // Reads a referenced file; a file that cannot be read is kept with its
  // fault, so that it is tried once however many products name it.
  std::size_t ReadReferenced(const std::string& path, const std::string& shown,
                             const std::string& key) {
    LoadedFile loaded;
    loaded.path = path;
    loaded.shown = shown;
    InputFile input;
    std::string fault;
    const bool opened = input.Open(path, InputFile::Role::Referenced, fault);
    input.Watch(_progress, _files.size() + 1, path);
    if (!opened) {
      const std::string said = "cannot open: ";
      if (fault.compare(0, said.size(), said) == 0) fault.erase(0, said.size());
      loaded.fault = "cannot open the referenced file " + shown + ": " + fault;
    } else {
      const std::string head(input.Head());
      const std::string utf16 = Utf16Fault(head, "it");
      if (input.Failed(fault))
        loaded.fault = "cannot read the referenced file " + shown + ": " + fault;
      else if (!utf16.empty())
        loaded.fault = "cannot read the referenced file " + shown + ": " + utf16;
      else if (!IsStepText(head))
        loaded.fault = "cannot read the referenced file " + shown +
                       ": not a STEP file: it does not begin with \"ISO-10303-21;\"";
      else if (!ReadContent(input, loaded.content, fault))
        loaded.fault = "cannot read the referenced file " + Located(shown, fault);
    }
    if (loaded.fault) loaded.content = step::StepContent();
    _stopped = input.Stopped();
    return AddFile(std::move(loaded), key);
  }

  // The definition takes in the structure of the file it names, read and
  // followed.
  void Link(std::size_t file, std::size_t definition, std::size_t source) {
    // Definitions that name one file stand for one product: a part's own
    // file named at several places gives one reference, as a shared
    // sub-assembly does.
    const std::size_t node = _files[file].firstNode + definition;
    if (_files[source].standIn)
      Join(*_files[source].standIn, node);
    else
      _files[source].standIn = node;
    // The top product that holds a structure; where there are several, the
    // one of the same product as the definition that stands for it.
    std::optional<std::size_t> top;
    const step::StepContent& named = _files[file].content;
    const std::string_view productId = named.Text(named.definitions[definition].productId);
    const step::StepContent& content = _files[source].content;
    for (std::size_t d : Tops(source)) {
      if (!_hasChildren[Find(_files[source].firstNode + d)]) continue;
      const bool same = content.Text(content.definitions[d].productId) == productId;
      if (!top || same) top = d;
      if (same) break;
    }
    if (!top) return;  // a part's own file: the definition stays a leaf
    Join(node, _files[source].firstNode + *top);
    _files[file].linked.push_back(source);
  }

  bool Build(sim::ProductStructure& structure, std::string& error) {
    // The files whose structure is taken in: the first and those linked.
    std::vector<bool> included(_files.size(), false);
    std::vector<std::size_t> pending{0};
    included[0] = true;
    while (!pending.empty()) {
      const std::size_t file = pending.back();
      pending.pop_back();
      for (std::size_t linked : _files[file].linked)
        if (!included[linked]) {
          included[linked] = true;
          pending.push_back(linked);
        }
    }
    // One reference per class, in the order of its first node.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> referenceOf(_parent.size(), kNone);  // by class
    std::size_t definitionCount = 0;
    std::size_t usageCount = 0;
    for (std::size_t file = 0; file < _files.size(); ++file)
      if (included[file]) {
        definitionCount += _files[file].content.definitions.size();
        usageCount += _files[file].content.usages.size();
      }
    std::vector<ReferenceNaming> references;
    references.reserve(definitionCount);
    for (std::size_t node = 0; node < _parent.size(); ++node) {
      const std::size_t file = _nodeFile[node];
      if (!included[file] || referenceOf[Find(node)] != kNone) continue;
      const step::StepContent& content = _files[file].content;
      const step::Definition& d = content.definitions[node - _files[file].firstNode];
      referenceOf[Find(node)] = references.size();
      references.push_back({content.Text(d.productId), content.Text(d.productName)});
    }
    std::vector<InstanceNaming> instances;
    std::vector<std::uint32_t> parents;
    instances.reserve(usageCount);
    parents.reserve(usageCount);
    for (std::size_t file = 0; file < _files.size(); ++file) {
      if (!included[file]) continue;
      const step::StepContent& content = _files[file].content;
      for (const step::Usage& usage : content.usages) {
        parents.push_back(
            static_cast<std::uint32_t>(referenceOf[Find(_files[file].firstNode + usage.relating)]));
        instances.push_back({content.Text(usage.name), content.Text(usage.id),
                             referenceOf[Find(_files[file].firstNode + usage.related)]});
      }
    }
    std::vector<std::string> referenceIds;
    std::vector<std::string> instanceIds;
    NameStepStructure(references, instances, referenceIds, instanceIds);
    // A usage that closes a loop of assemblies leaves nothing to show; the
    // check says which.
    const Containment containment = ContainmentOf(references.size(), instances, parents);
    std::string fault;
    if (!CheckContainment(
            containment, [&](std::size_t r) { return std::string_view(referenceIds[r]); }, fault)) {
      const std::size_t colon = fault.find(": ");
      error =
          _files[0].shown + ": " + (colon == std::string::npos ? fault : fault.substr(colon + 2));
      return false;
    }

    sim::ProductStructure built;
    built.references.resize(references.size());
    for (std::size_t r = 0; r < references.size(); ++r)
      built.references[r].instances.reserve(containment.first[r + 1] - containment.first[r]);
    for (std::size_t i = 0; i < instances.size(); ++i)
      built.references[parents[i]].instances.push_back(
          {std::move(instanceIds[i]), referenceIds[instances[i].of], true});
    for (std::size_t r = 0; r < references.size(); ++r) {
      sim::ReferenceDescription& reference = built.references[r];
      // As the file writes it, in UTF-8 for the writer of JSON.
      std::string alias = AsUtf8(references[r].productName.empty() ? references[r].productId
                                                                   : references[r].productName);
      reference.id = std::move(referenceIds[r]);
      reference.alias = alias.empty() ? reference.id : std::move(alias);
    }
    const LoadedFile& main = _files[0];
    std::vector<bool> rooted(references.size(), false);
    for (std::size_t d : Tops(0)) {
      const std::size_t reference = referenceOf[Find(main.firstNode + d)];
      if (rooted[reference]) continue;
      rooted[reference] = true;
      const std::string& id = built.references[reference].id;
      built.roots.push_back({id, "(" + id + ")"});
    }
    if (built.roots.empty()) {
      error = main.shown +
              ": no copy roots: every product definition is used by an assembly or has neither "
              "children nor a shape";
      return false;
    }
    structure = std::move(built);
    return true;
  }

  std::vector<std::string>& _warnings;
  LoadProgress* _progress;
  bool _stopped = false;  // the progress asked the load to stop
  // A deque: a file read while another's names are followed leaves the
  // others where they are.
  std::deque<LoadedFile> _files;
  std::map<std::string, std::size_t> _byKey;  // canonical path -> file
  structure::ReferencedFiles _referenced;
  std::vector<Notice> _notices;
  std::unordered_map<std::string, std::size_t> _noticeOf;  // kind and key -> notice
  std::vector<std::size_t> _parent;                        // the classes of the nodes
  std::vector<bool> _hasChildren;                          // by class
  std::vector<std::size_t> _nodeFile;
};

}  // namespace

bool ParseStepStructure(const std::string& text, const std::string& source,
                        sim::ProductStructure& structure, std::vector<std::string>& warnings,
                        std::string& error) {
  InputFile input(text);
  return AssemblyReader(warnings, nullptr).Read(input, source, structure, error);
}

bool ReadStepInput(InputFile& input, const std::string& source, sim::ProductStructure& structure,
                   std::vector<std::string>& warnings, std::string& error,
                   std::vector<std::string>* files, LoadProgress* progress) {
  AssemblyReader reader(warnings, progress);
  const bool read = reader.Read(input, source, structure, error);
  if (files) reader.ReferencedFiles(*files);
  return read;
}

bool ReadStepStructure(const std::string& path, sim::ProductStructure& structure,
                       std::vector<std::string>& warnings, std::string& error) {
  InputFile input;
  std::string fault;
  if (!input.Open(path, InputFile::Role::Named, fault)) {
    error = path + ": " + fault;
    return false;
  }
  return ReadStepInput(input, path, structure, warnings, error);
}

}  // namespace structure
