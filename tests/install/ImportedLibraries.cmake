# Every Windows program and DLL of the build, or of an install, runs on a
# Windows machine with nothing else: it imports from the system's own DLLs
# and from the project's, and from no C++ runtime or other DLL that a
# Windows machine does not have.
#
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DOURS="a.dll;b.dll"
#         [-DFILES="x.exe;y.dll"] [-DFOLDERS="prefix/bin"] -P ImportedLibraries.cmake
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
set(files ${FILES})
foreach(folder IN LISTS FOLDERS)
  file(GLOB found LIST_DIRECTORIES false ${folder}/*.exe ${folder}/*.dll)
  list(APPEND files ${found})
endforeach()
if(NOT files)
  message(FATAL_ERROR "no programs or DLLs to check")
endif()

# The system's: the Win32 API and the C runtime that every Windows has.
set(system
  advapi32.dll bcrypt.dll kernel32.dll msvcrt.dll ntdll.dll ole32.dll oleaut32.dll
  shell32.dll user32.dll ws2_32.dll)
set(known ${system})
foreach(ours IN LISTS OURS)
  string(TOLOWER "${ours}" ours)
  list(APPEND known ${ours})
endforeach()

set(faults "")
foreach(file IN LISTS files)
  execute_process(COMMAND ${OBJDUMP} -p ${file}
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} failed on ${file}: ${result}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${listing}")
  if(NOT imports)
    list(APPEND faults "${file}: imports nothing, not even the system's C runtime")
  endif()
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" name "${import}")
    string(TOLOWER "${name}" name)
    if(NOT name IN_LIST known AND NOT name MATCHES "^api-ms-win-")
      list(APPEND faults "${file}: imports ${name}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "DLLs that a Windows machine does not have:\n${report}")
endif()
list(LENGTH files count)
message(STATUS "${count} files, each importing from the system's DLLs and ours alone")
