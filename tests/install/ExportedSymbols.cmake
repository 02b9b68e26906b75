# The library exports what include/ declares and nothing else: the marker,
# the manager's members and the manager's type information and virtual
# table. The linker's own section symbols are allowed.
#
#   cmake -DNM=nm -DLIBRARY=libPLMCopyModelRLKNav.so -P ExportedSymbols.cmake
execute_process(COMMAND ${NM} -D --defined-only -C ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${result}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(leaked "")
set(marker_found FALSE)
set(manager_found FALSE)
foreach(line IN LISTS lines)
  # "<address> <type> <name>"
  if(NOT line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  if(name STREQUAL "VARNHOLT_KOB2_INTERNAL_PLMCopyModelRLKNav")
    set(marker_found TRUE)
  elseif(name MATCHES "^QUVPLMCopyRLKNavManager::")
    set(manager_found TRUE)
  elseif(name MATCHES "^(typeinfo|typeinfo name|vtable) for QUVPLMCopyRLKNavManager$")
  elseif(name MATCHES "^(_init|_fini|_edata|_end|__bss_start)$")
  else()
    list(APPEND leaked "${name}")
  endif()
endforeach()

if(NOT marker_found OR NOT manager_found)
  message(FATAL_ERROR "the marker or the manager is not exported from ${LIBRARY}")
endif()
if(leaked)
  list(JOIN leaked "\n  " text)
  message(FATAL_ERROR "exported but not declared in include/:\n  ${text}")
endif()
