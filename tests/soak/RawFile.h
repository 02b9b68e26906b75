// A file written byte for byte through its descriptor, unbuffered, so that
// what a scenario wrote is in the file even when the scenario crashes: on
// POSIX systems (RawFilePosix.cpp) and on Windows, in binary mode
// (RawFileWindows.cpp).
#ifndef TESTS_SOAK_RAWFILE_H
#define TESTS_SOAK_RAWFILE_H

#include <cstddef>
#include <string>

namespace soak {

// Creates or empties the file for writing, kept from the programs that this
// one starts; -1 with errno set when it cannot.
int OpenEmptied(const std::string& path);
// Empties the open file; the next write goes to its start.
bool Empty(int fd);
// Writes every byte; false with errno set when the file takes fewer.
bool WriteAll(int fd, const void* data, std::size_t size);
void CloseFile(int fd);

}  // namespace soak

#endif
