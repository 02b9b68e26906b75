// The command line of plmcopy-sim.
#ifndef PLMCOPY_SIM_OPTIONS_H
#define PLMCOPY_SIM_OPTIONS_H

#include <string>

namespace plmsim {

struct Options {
  bool demo = false;
  bool help = false;
  bool version = false;
  bool quiet = false;     // no echo of script commands and no report lines
  std::string structure;  // empty: the built-in sample
  std::string script;     // empty: standard input
  std::string trace;      // empty: the trace's "STDERR" output is standard error
  std::string journal;    // empty: no journal file
  std::string exportTo;   // not empty: write the structure there as JSON and stop
};

// Fills options from the arguments; false with error set on a bad one.
bool ParseOptions(int argc, char* const* argv, Options& options, std::string& error);

const char* Usage();

}  // namespace plmsim

#endif
