// Huge pages for the simulator's heap where the system gives them on
// request. A large run spends much of its time in the kernel's page faults
// (82,000 of them for an expand of 100,000 children, a fault per 4 KiB of
// the host's objects); the C library's allocator takes huge pages for its
// heap with its tunable glibc.malloc.hugetlb=1, which it reads only when a
// program starts. The same start takes every block from the heap
// (glibc.malloc.mmap_max=0), so that the memory that a load frees serves
// the host's objects after it: a million STEP instances fault in 676 MB
// instead of 1.2 GB.
//
//   if (plmsim::WorthHugePages(options.structure))
//     plmsim::RestartWithHugePages(argv);  // returns when it does not restart
#ifndef PLMCOPY_SIM_HUGEPAGES_H
#define PLMCOPY_SIM_HUGEPAGES_H

#include <string>

namespace plmsim {

// Whether the structure file is large enough for its run to gain more than
// the second start costs (some 25 ms): at least 1 MiB, some 20,000
// references. The built-in sample is not.
bool WorthHugePages(const std::string& structurePath);

// Executes the program again, with the same arguments and the tunable added
// to GLIBC_TUNABLES, when the system's transparent huge pages are given on
// request ("madvise"), the tunable is not set already, and neither a
// sanitizer's nor valgrind's allocator serves the program (they ignore it,
// and a program executed anew would leave valgrind). Returns when it does
// not, or when the execution fails.
void RestartWithHugePages(char** argv);

// Whether a sanitizer's or valgrind's allocator serves the program.
bool ServedByAChecker();

}  // namespace plmsim

#endif
