#include "Demo.h"

#include <sstream>
#include <streambuf>
#include <string>
#include <unordered_map>
#include <vector>

#include "Interpreter.h"
#include "Printers.h"
#include "sim/nav/ProductStructure.h"

namespace plmsim {

namespace {

struct Step {
  std::string caption;
  std::vector<std::string> commands;
};

// Each step's commands are the ones a user would type; the caption says what
// the library makes of them.
const std::vector<Step>& SampleSteps() {
  // Built on the first call and kept, so the reference returned stays valid. Drivetrain.1 gets its
  // status before its expand, because children take the status as they are brought in; Seat.1 is
  // opened level by level, because ClampBolt.1 has to be built before remove can name it.
  static const std::vector<Step> steps = {
      {"expanding the root brings its pairs into the operation; the three folders stay out, each\n"
       "   for its folder flag and alias (see the end of their rows)",
       {"expand CargoBike"}},
      {"expanding a sub-assembly brings in its parts", {"expand CargoBike/FrontWheel.1"}},
      {"set names the instance Drivetrain.1: its duplicationStatus becomes 2 in the operation, "
       "yet\n"
       "   its row keeps showing the values of its reference Drivetrain (a navigator object shows\n"
       "   its reference's values); on its expand, the parts it brings in inherit the instance's 2",
       {"set Drivetrain.1 duplicationStatus 2", "expand CargoBike/Drivetrain.1"}},
      {"set names the reference Battery: the operation's modification event writes the new value\n"
       "   into Battery's navigator object, which every occurrence of Battery shows",
       {"set Battery duplicationStatus 3"}},
      {"collapsing changes nothing in the operation",
       {"collapse CargoBike/FrontWheel.1", "collapse CargoBike/Drivetrain.1"}},
      {"removing ClampBolt.1 grows the branch through only-child fathers up to Seat.1: "
       "four pairs leave",
       {"expand CargoBike/Seat.1", "expand CargoBike/Seat.1/SeatPost.1",
        "expand CargoBike/Seat.1/SeatPost.1/Clamp.1",
        "remove CargoBike/Seat.1/SeatPost.1/Clamp.1/ClampBolt.1"}},
      {"the working area and the Results folder stay out of the operation; what they hold comes "
       "in\n"
       "   with duplicationStatus 1, as a folder out of the operation has no status to hand down",
       {"expand CargoBike/WorkingArea.1", "expand CargoBike/Results.1"}},
  };
  return steps;
}

// Each line of the text after the indent.
void Indented(const std::string& text, std::ostream& out) {
  std::size_t start = 0;
  while (start < text.size()) {
    // On the last line without a newline end is npos, and substr then takes all that is left. A
    // newline at the very end adds no empty line: "a\nb\n" gives two indented lines.
    const std::size_t end = text.find('\n', start);
    out << "     " << text.substr(start, end - start) << '\n';
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

// The rows of a tree that a step shows, and the occurrences that a walk
// through a structure takes, at most: whatever the structure, the demo's
// output and the paths that it keeps stay small.
constexpr std::size_t kShownRows = 100;
constexpr std::size_t kWalkedOccurrences = 60;

// Passes on the first kShownRows lines written through it and counts the
// others.
class FirstRows : public std::streambuf {
 public:
  explicit FirstRows(std::ostream& out) : _out(out) {}
  std::size_t Left() const { return _left; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char character = traits_type::to_char_type(c);
    if (_rows < kShownRows) _out.put(character);
    if (character == '\n') {
      if (_rows >= kShownRows) ++_left;
      ++_rows;
    }
    return c;
  }

 private:
  std::ostream& _out;
  std::size_t _rows = 0;
  std::size_t _left = 0;
};

// The tree after a step, its first rows where it has more.
void PrintFirstRows(sim::Host& host, const PairHistory& history, std::ostream& out) {
  FirstRows rows(out);
  std::ostream limited(&rows);
  PrintTree(host, limited, &history);
  if (rows.Left() > 0)
    out << "... " << rows.Left() << (rows.Left() == 1 ? " more row" : " more rows")
        << " of the tree, not shown\n";
}

// What the rows show, before the first step.
const char kLegend[] =
    "[-] expanded, [+] collapsed; op: the operation holds its pair (--: it does not, and why\n"
    "not); then the texts of the navigator object of the occurrence's reference. Under each\n"
    "command, what it changed.\n";

bool PlaySteps(sim::Host& host, const std::vector<Step>& steps, std::ostream& out,
               std::string& error) {
  out << kLegend;
  std::ostringstream reports;
  Interpreter interpreter(host, reports, true);
  int number = 0;
  for (const Step& step : steps) {
    out << "\n" << ++number << ". " << step.caption << "\n";
    for (const std::string& command : step.commands) {
      out << "   > " << command << "\n";
      out.flush();
      reports.str("");
      const Interpreter::Outcome outcome = interpreter.Run(command, error);
      Indented(reports.str(), out);
      if (outcome != Interpreter::Outcome::Done) {
        std::string where = "demo step " + std::to_string(number);
        where += ": ";
        where += command;
        where += ": ";
        error.insert(0, where);
        return false;
      }
    }
    PrintFirstRows(host, interpreter.History(), out);
    PrintSummary(host, out);
  }
  out.flush();
  return true;
}

struct Node {
  std::string path;
  const sim::ReferenceDescription* reference;
  const sim::InstanceDescription* instance;  // null at a root
};

// The steps of a walk through the first root's tree: its expand, a status
// handed down, the rest of the tree, a modification event and a removal.
// Where the tree holds more than kWalkedOccurrences occurrences, the walk
// takes the first of them and cut is set.
std::vector<Step> WalkSteps(const sim::ProductStructure& structure, bool& cut) {
  std::unordered_map<std::string, const sim::ReferenceDescription*> references;
  for (const sim::ReferenceDescription& reference : structure.references)
    references.emplace(reference.id, &reference);
  const sim::ReferenceDescription* root = references.at(structure.roots.front().reference);
  // The occurrences breadth first, the order in which a user opens them,
  // up to the walk's length.
  std::vector<Node> nodes{{root->id, root, nullptr}};
  cut = false;
  for (std::size_t n = 0; n < nodes.size() && !cut; ++n)
    for (const sim::InstanceDescription& instance : nodes[n].reference->instances) {
      if (nodes.size() == kWalkedOccurrences) {
        cut = true;
        break;
      }
      nodes.push_back({nodes[n].path + "/" + instance.id, references.at(instance.of), &instance});
    }
  std::vector<Step> steps{
      {"expanding the root brings its pairs into the operation", {"expand " + root->id}}};
  const Node* handed = nullptr;
  for (const Node& node : nodes)
    if (node.instance && !node.reference->instances.empty()) {
      handed = &node;
      break;
    }
  if (handed)
    steps.push_back(
        {handed->instance->id + " gets duplicationStatus 2; on its expand, its " +
             "children inherit the 2",
         {"set " + handed->instance->id + " duplicationStatus 2", "expand " + handed->path}});
  Step rest{cut ? "expanding the other assemblies of the walk shows its part of the product"
                : "expanding every other assembly shows the whole product",
            {}};
  for (const Node& node : nodes)
    if (node.instance && &node != handed && !node.reference->instances.empty())
      rest.commands.push_back("expand " + node.path);
  if (!rest.commands.empty()) steps.push_back(rest);
  // The last part walked; the last occurrence where the walk took none.
  const Node* last = &nodes.back();
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
    if (node->reference->instances.empty()) {
      last = &*node;
      break;
    }
  const Node& leaf = *last;
  if (leaf.instance) {
    steps.push_back({"a modification event of the operation writes " + leaf.reference->id +
                         "'s new value into the navigator",
                     {"set " + leaf.reference->id + " duplicationStatus 3"}});
    steps.push_back({"removing " + leaf.instance->id +
                         " takes its branch, grown through fathers of one child, out of the "
                         "operation",
                     {"remove " + leaf.path}});
  }
  return steps;
}

}  // namespace

bool PlayDemo(sim::Host& host, std::ostream& out, std::string& error) {
  out << "The copy navigator and the operation, step by step, on the built-in sample. Rows:\n";
  return PlaySteps(host, SampleSteps(), out, error);
}

bool PlayStructureDemo(sim::Host& host, const sim::ProductStructure& structure, std::ostream& out,
                       std::string& error) {
  bool cut = false;
  const std::vector<Step> steps = WalkSteps(structure, cut);
  out << "The copy navigator and the operation, step by step, on "
      << structure.roots.front().reference << ".";
  if (cut)
    out << " Its tree holds more than " << kWalkedOccurrences
        << " occurrences: the walk takes the first " << kWalkedOccurrences
        << ",\nbreadth first, and each step shows the first " << kShownRows
        << " rows of the navigator.";
  out << " Rows:\n";
  return PlaySteps(host, steps, out, error);
}

}  // namespace plmsim
