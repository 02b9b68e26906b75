// SIM_HIDDEN marks data of the host library's own, which no other module
// reaches: hidden from the dynamic symbol table of an ELF library, so that
// the host's code reaches it directly rather than through a load of its
// address. A DLL's code reaches its own data directly without it, and the
// attribute does not exist there.
#ifndef SIM_CORE_VISIBILITY_H
#define SIM_CORE_VISIBILITY_H

#if defined(_WIN32)
#define SIM_HIDDEN
#else
#define SIM_HIDDEN [[gnu::visibility("hidden")]]
#endif

#endif
