/*
 * Plays captioned steps through one Interpreter, as if a user typed their commands, and shows each
 * command's report, then the tree and the summary after each step. The steps are either a fixed
 * script or worked out from a ProductStructure; PlaySteps runs both. The host's state and the
 * interpreter's history carry over from step to step, so the order counts: a path can be used only
 * after its father was expanded. The first command that does not end as Done stops the run.
 */
#include "Demo.h"

#include <sstream>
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

// What the rows show, before the first step.
const char kLegend[] =
    "[-] expanded, [+] collapsed; op: the operation holds its pair (--: it does not, and why\n"
    "not); then the texts of the navigator object of the occurrence's reference. Under each\n"
    "command, what it changed.\n";

bool PlaySteps(sim::Host& host, const std::vector<Step>& steps, std::ostream& out,
               std::string& error) {
  out << kLegend;
  // The interpreter writes here instead of to out, so that its text can be indented under the
  // command.
  std::ostringstream reports;
  Interpreter interpreter(host, reports, true);
  int number = 0;
  for (const Step& step : steps) {
    out << "\n" << ++number << ". " << step.caption << "\n";
    for (const std::string& command : step.commands) {
      out << "   > " << command << "\n";
      out.flush();
      // Emptied each time, or the reports of earlier commands would be printed again.
      reports.str("");
      const Interpreter::Outcome outcome = interpreter.Run(command, error);
      // Printed before the outcome is tested, so that what a failing command wrote is still seen.
      Indented(reports.str(), out);
      if (outcome != Interpreter::Outcome::Done) {
        // Puts the place in front of the interpreter's own message, as in "demo step 2: expand
        // CargoBike/FrontWheel.1: ...".
        std::string where = "demo step " + std::to_string(number);
        where += ": ";
        where += command;
        where += ": ";
        error.insert(0, where);
        return false;
      }
    }
    PrintTree(host, out, &interpreter.History());
    PrintSummary(host, out);
  }
  out.flush();
  return true;
}

// The two pointers lead into the ProductStructure, which has to outlive the node; the path is the
// node's own.
struct Node {
  std::string path;
  const sim::ReferenceSpec* reference;
  const sim::InstanceSpec* instance;  // null at a root
};

// The steps of a walk through the first root's tree: its expand, a status
// handed down, the rest of the tree, a modification event and a removal.
std::vector<Step> WalkSteps(const sim::ProductStructure& structure) {
  // Needs at least one root and a definition for every reference id that is named, as at() throws
  // on an unknown one. Of two references with the same id, emplace keeps the first.
  std::unordered_map<std::string, const sim::ReferenceSpec*> references;
  for (const sim::ReferenceSpec& reference : structure.references)
    references.emplace(reference.id, &reference);
  const sim::ReferenceSpec* root = references.at(structure.roots.front().reference);
  // Every occurrence breadth first: the order in which a user opens them.
  std::vector<Node> nodes{{root->id, root, nullptr}};
  // The vector is its own queue: children are appended while n moves on. It is indexed afresh each
  // time because push_back may move the nodes; the inner loop runs over the structure's own list,
  // which stays put. The structure must not contain itself, or the walk would not end.
  for (std::size_t n = 0; n < nodes.size(); ++n)
    for (const sim::InstanceSpec& instance : nodes[n].reference->instances)
      nodes.push_back({nodes[n].path + "/" + instance.id, references.at(instance.of), &instance});
  std::vector<Step> steps{
      {"expanding the root brings its pairs into the operation", {"expand " + root->id}}};
  // The first assembly below a root, breadth first. Its father is the root: any other father would
  // be an assembly met earlier and chosen instead. So the expand of the root has already built its
  // path.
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
  // Breadth-first order puts each father's expand before those of its children, so every path
  // exists when its command runs. The assembly in handed is left out, as its own step expands it.
  Step rest{"expanding every other assembly shows the whole product", {}};
  for (const Node& node : nodes)
    if (node.instance && &node != handed && !node.reference->instances.empty())
      rest.commands.push_back("expand " + node.path);
  if (!rest.commands.empty()) steps.push_back(rest);
  // The last node has no children, since they would have been appended after it. When the root
  // stands alone it is the root itself, without instance, and the last two steps fall away.
  const Node& leaf = nodes.back();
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
  out << "The copy navigator and the operation, step by step, on "
      << structure.roots.front().reference << ". Rows:\n";
  return PlaySteps(host, WalkSteps(structure), out, error);
}

}  // namespace plmsim
