#include "Demo.h"

#include <sstream>
#include <string>
#include <vector>

#include "Interpreter.h"
#include "Printers.h"

namespace plmsim {

namespace {

struct Step {
  const char* caption;
  std::vector<const char*> commands;
};

// Each step's commands are the ones a user would type; the caption says what
// the library makes of them.
const Step kSteps[] = {
    {"expanding the root brings its pairs into the operation; the three folders stay out, each\n"
     "   for its folder flag and alias (see the end of their rows)",
     {"expand CargoBike"}},
    {"expanding a sub-assembly brings in its parts", {"expand CargoBike/FrontWheel.1"}},
    {"set names the instance Drivetrain.1: its duplicationStatus becomes 2 in the operation, yet\n"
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
    {"the working area and the Results folder stay out of the operation; what they hold comes in\n"
     "   with duplicationStatus 1, as a folder out of the operation has no status to hand down",
     {"expand CargoBike/WorkingArea.1", "expand CargoBike/Results.1"}},
};

// Each line of the text after the indent.
void Indented(const std::string& text, std::ostream& out) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    out << "     " << text.substr(start, end - start) << '\n';
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

}  // namespace

bool PlayDemo(sim::Host& host, std::ostream& out, std::string& error) {
  out << "The copy navigator and the operation, step by step, on the built-in sample. Rows:\n"
         "[-] expanded, [+] collapsed; op: the operation holds its pair (--: it does not, and why\n"
         "not); then the texts of the navigator object of the occurrence's reference. Under each\n"
         "command, what it changed.\n";
  std::ostringstream reports;
  Interpreter interpreter(host, reports, true);
  int number = 0;
  for (const Step& step : kSteps) {
    out << "\n" << ++number << ". " << step.caption << "\n";
    for (const char* command : step.commands) {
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
    PrintTree(host, out, &interpreter.History());
    PrintSummary(host, out);
  }
  out.flush();
  return true;
}

}  // namespace plmsim
