// What the simulator needs of its operating system, on POSIX systems
// (PlatformPosix.cpp) and on Windows (PlatformWindows.cpp); what it shares
// with the window, reading descriptors, is the session's (Descriptors.h).
#ifndef PLMCOPY_SIM_PLATFORM_H
#define PLMCOPY_SIM_PLATFORM_H

#include <cstdio>

namespace plmsim {

constexpr int kStandardError = 2;

// Standard input, output and error pass bytes as they are: no line feed
// becomes a carriage return and line feed, no Ctrl-Z ends the input.
void UseBinaryStandardStreams();

// Whether the descriptor is a terminal (a console on Windows).
bool IsTerminal(int fd);

// A stream whose every line reaches standard error between before and
// after; null where the system has no streams of the program's own.
std::FILE* OpenMarkedStandardError(const char* before, const char* after);

}  // namespace plmsim

#endif
