# Every warning on for our own code; errors in the dev preset.
add_library(plmcopy_warnings INTERFACE)
if(MSVC)
  target_compile_options(plmcopy_warnings INTERFACE /W4 /permissive-)
  if(PLMCOPY_WERROR)
    target_compile_options(plmcopy_warnings INTERFACE /WX)
  endif()
  return()
endif()
target_compile_options(plmcopy_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
  -Wmissing-declarations -Wundef)
if(PLMCOPY_WERROR)
  target_compile_options(plmcopy_warnings INTERFACE -Werror)
endif()
