// Lines typed at the terminal after the prompt: with line editing,
// completion from the host's state and history where the simulator is built
// with its line editor (EditedLines.cpp), plain lines otherwise
// (PromptedLines.cpp).
#ifndef PLMCOPY_SIM_TERMINALLINES_H
#define PLMCOPY_SIM_TERMINALLINES_H

#include <memory>

#include "LineReader.h"

namespace sim {
class Host;
}

namespace plmsim {

std::unique_ptr<LineReader> TerminalLines(sim::Host& host, const char* prompt);

}  // namespace plmsim

#endif
