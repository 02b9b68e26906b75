# The DLL exports exactly the marker and the manager class, every member
# that include/ declares with its signature, private ones included, with
# the class's type information and virtual table; nothing else of ours, no
# trace channel and no instance of the standard library.
#
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DCXXFILT=c++filt
#         -DLIBRARY=PLMCopyModelRLKNav.dll -P ExportTable.cmake
execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}: ${result}")
endif()

# The names follow "[Ordinal/Name Pointer] Table", one "[  n] name" a line,
# up to the first empty line.
string(FIND "${listing}" "[Ordinal/Name Pointer] Table" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${LIBRARY} has no export table")
endif()
string(SUBSTRING "${listing}" ${start} -1 table)
string(REGEX REPLACE "\n[ \t]*\n.*" "" table "${table}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" entries "${table}")
set(mangled "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\\[ *[0-9]+\\] " "" name "${entry}")
  list(APPEND mangled "${name}")
endforeach()
if(NOT mangled)
  message(FATAL_ERROR "${LIBRARY} exports nothing")
endif()

execute_process(COMMAND ${CXXFILT} ${mangled}
  OUTPUT_VARIABLE demangled RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${CXXFILT} failed: ${result}")
endif()
string(REGEX REPLACE "\n$" "" demangled "${demangled}")
string(REPLACE "\n" ";" exported "${demangled}")
list(REMOVE_DUPLICATES exported)  # the constructors' and destructors' variants

set(manager QUVPLMCopyRLKNavManager)
set(required
  "VARNHOLT_KOB2_INTERNAL_PLMCopyModelRLKNav"
  "${manager}::${manager}(QUVIRLKNavTOS*)"
  "${manager}::${manager}(${manager} const&)"
  "${manager}::~${manager}()"
  "${manager}::operator=(${manager} const&)"
  "${manager}::AddCallback(QUVBaseUnknown*)"
  "${manager}::AddCallbackToExpand()"
  "${manager}::RemoveSubscriberCallback()"
  "${manager}::RemoveSubscriberCallbackToExpand()"
  "${manager}::UpdateModif(char const*, void*, QUVNotification*, void*, int)"
  "${manager}::OnExpandStatusChange(char const*, void*, QUVNotification*, void*, int)"
  "${manager}::OnKeepRemoveChange(char const*, void*, QUVNotification*, void*, int)"
  "${manager}::AddStructure(QUVBaseUnknown_var&, QUVIPLMOperation*, short&)"
  "${manager}::RemoveStructure(QUVListValQUVBaseUnknown_var&, QUVIPLMOperation*)"
  "${manager}::_GetBranch(QUVInterfaceVar<QUVIImmOccurrenceNavigate>&, QUVListPtrQUVIImmOccurrenceNavigate&)"
  "${manager}::_GetBranch(QUVInterfaceVar<QUVIImmOccurrenceNavigate>&, QUVListPtrQUVIImmOccurrenceNavigate&, ListedFathers&)"
  "${manager}::_GetAllChildren(QUVIImmOccurrenceNavigate*&, QUVListPtrQUVIImmOccurrenceNavigate&)")
# Exported with the class where the compiler makes them.
set(allowed
  "typeinfo for ${manager}"
  "typeinfo name for ${manager}"
  "vtable for ${manager}")

set(missing ${required})
list(REMOVE_ITEM missing ${exported})
set(extra ${exported})
list(REMOVE_ITEM extra ${required} ${allowed})
if(missing OR extra)
  list(JOIN missing "\n  " missing_text)
  list(JOIN extra "\n  " extra_text)
  message(FATAL_ERROR "${LIBRARY}'s export table\nmissing:\n  ${missing_text}\n"
    "exported but not declared in include/:\n  ${extra_text}")
endif()
list(LENGTH exported count)
message(STATUS "${count} names exported, the marker and the manager's members")
