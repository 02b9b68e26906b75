// What the simulator needs of its operating system, on POSIX systems
// (PlatformPosix.cpp) and on Windows (PlatformWindows.cpp).
#ifndef PLMCOPY_SIM_PLATFORM_H
#define PLMCOPY_SIM_PLATFORM_H

#include <cstddef>
#include <cstdio>
#include <string>

namespace plmsim {

constexpr int kStandardInput = 0;
constexpr int kStandardError = 2;

// Standard input, output and error pass bytes as they are: no line feed
// becomes a carriage return and line feed, no Ctrl-Z ends the input.
void UseBinaryStandardStreams();

// Whether the descriptor is a terminal (a console on Windows).
bool IsTerminal(int fd);

// The file opened for reading bytes as they are, kept from the programs
// that this one starts; -1 with errno set when it cannot be opened.
int OpenForReading(const std::string& path);
void CloseDescriptor(int fd);

// Reads up to size bytes; the count read, 0 at the end, -1 with errno set.
std::ptrdiff_t ReadSome(int fd, char* buffer, std::size_t size);

// A stream whose every line reaches standard error between before and
// after; null where the system has no streams of the program's own.
std::FILE* OpenMarkedStandardError(const char* before, const char* after);

}  // namespace plmsim

#endif
