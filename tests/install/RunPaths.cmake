# No program or library of the build, nor of an install, searches a folder
# that depends on where it is run: every run path entry is absolute or
# starts at $ORIGIN. An empty entry is the current folder to the loader, and
# so is a relative one, where a planted library would be loaded.
#
#   cmake -DREADELF=readelf -DFILES="a;b" [-DFOLDERS="prefix/bin;prefix/lib"]
#         -P RunPaths.cmake
set(files ${FILES})
foreach(folder IN LISTS FOLDERS)
  file(GLOB found LIST_DIRECTORIES false ${folder}/*)
  foreach(candidate IN LISTS found)
    if(NOT IS_SYMLINK ${candidate})
      list(APPEND files ${candidate})
    endif()
  endforeach()
endforeach()
if(NOT files)
  message(FATAL_ERROR "no files to check")
endif()

set(faults "")
set(checked 0)
foreach(file IN LISTS files)
  execute_process(COMMAND ${READELF} -d ${file}
    OUTPUT_VARIABLE listing ERROR_VARIABLE ignored RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    continue()  # not an ELF file: a package file of the install
  endif()
  math(EXPR checked "${checked} + 1")
  string(REGEX MATCHALL "\\((RUNPATH|RPATH)\\)[^\n]*\\[[^]\n]*\\]" entries "${listing}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" path "${entry}")
    # Split at ':'; a list keeps its empty elements for foreach IN LISTS.
    string(REPLACE ":" ";" parts "${path}")
    foreach(part IN LISTS parts)
      if(NOT part MATCHES "^(/|\\$ORIGIN)")
        list(APPEND faults "${file}: run path [${path}] has the entry '${part}'")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "none of the files is an ELF file: ${files}")
endif()
if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "run paths that depend on the current folder:\n${report}")
endif()
message(STATUS "${checked} files, every run path entry absolute or $ORIGIN-relative")
