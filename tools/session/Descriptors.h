// What the front ends need of their system's file descriptors, on POSIX
// systems (DescriptorsPosix.cpp) and on Windows (DescriptorsWindows.cpp).
#ifndef PLMCOPY_SESSION_DESCRIPTORS_H
#define PLMCOPY_SESSION_DESCRIPTORS_H

#include <cstddef>
#include <string>

namespace plmsim {

constexpr int kStandardInput = 0;

// Gives each of standard input, output and error that the program was
// started without the null device, opened so that reading standard input
// and writing the others fail: no file that the program opens later takes
// their place, and output to a closed standard output is lost output.
// Called first thing in main.
void KeepStandardDescriptors();

// The file opened for reading bytes as they are, kept from the programs
// that this one starts; -1 with errno set when it cannot be opened.
int OpenForReading(const std::string& path);
void CloseDescriptor(int fd);

// Reads up to size bytes; the count read, 0 at the end, -1 with errno set.
std::ptrdiff_t ReadSome(int fd, char* buffer, std::size_t size);

}  // namespace plmsim

#endif
