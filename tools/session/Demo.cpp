#include "Demo.h"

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
    {"expanding the root brings its pairs into the operation; the three folders stay out",
     {"expand CargoBike"}},
    {"expanding a sub-assembly brings in its parts", {"expand CargoBike/FrontWheel.1"}},
    {"Drivetrain.1 gets duplicationStatus 2; on its expand, its parts inherit the 2",
     {"set Drivetrain.1 duplicationStatus 2", "expand CargoBike/Drivetrain.1"}},
    {"a modification event of the operation writes Battery's new value into the navigator",
     {"set Battery duplicationStatus 3"}},
    {"collapsing changes nothing in the operation",
     {"collapse CargoBike/FrontWheel.1", "collapse CargoBike/Drivetrain.1"}},
    {"removing ClampBolt.1 grows the branch through only-child fathers up to Seat.1: "
     "four pairs leave",
     {"expand CargoBike/Seat.1", "expand CargoBike/Seat.1/SeatPost.1",
      "expand CargoBike/Seat.1/SeatPost.1/Clamp.1",
      "remove CargoBike/Seat.1/SeatPost.1/Clamp.1/ClampBolt.1"}},
    {"the working area and the Results folder stay out of the operation; what they hold comes in",
     {"expand CargoBike/WorkingArea.1", "expand CargoBike/Results.1"}},
};

}  // namespace

bool PlayDemo(sim::Host& host, std::ostream& out, std::string& error) {
  out << "The copy navigator and the operation, step by step, on the built-in sample. Rows:\n"
         "[-] expanded, [+] collapsed; op: the operation holds its pair; its navigator object's "
         "texts.\n";
  Interpreter interpreter(host, out, true);
  int number = 0;
  for (const Step& step : kSteps) {
    out << "\n" << ++number << ". " << step.caption << "\n";
    for (const char* command : step.commands) {
      out << "   > " << command << "\n";
      out.flush();
      if (interpreter.Run(command, error) != Interpreter::Outcome::Done) {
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
