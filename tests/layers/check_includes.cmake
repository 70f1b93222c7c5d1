# Checks the include lines of every .h and .cpp file outside tests/ and the build trees:
#   - a program folder includes only its own folder and folders of lower layers;
#   - tools/ includes any program folder; bench/ and fuzz/ include those and tools/ (its
#     headless start-up of the program); none of them includes tests/;
#   - only platform/qt/ includes Qt headers (<Q...>), and nothing outside it includes its
#     headers: the rest of the layer and the program stay Qt-free.
# Run by ctest as
#   cmake -DSOURCE_DIR=<tree> -DLAYERS=<layers, bottom first, comma-separated; the folders of
#         one layer separated by blanks> -P check_includes.cmake
# and fails, naming every offending line, when one is broken.

cmake_minimum_required(VERSION 3.25)


string(REPLACE "," ";" layers "${LAYERS}")
list(LENGTH layers top)
set(rank 0)
foreach(layer ${layers})
  string(REPLACE " " ";" members "${layer}")
  foreach(member ${members})
    set(rank_${member} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
set(rank_tools ${top})
math(EXPR rank_bench "${top} + 1")
set(rank_fuzz ${rank_bench})
math(EXPR rank_tests "${top} + 2")

# The top-level folders that hold sources of ours: not hidden, not a build tree.
file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(folders "")
foreach(entry ${entries})
  if(IS_DIRECTORY ${SOURCE_DIR}/${entry} AND NOT entry MATCHES "^\\."
     AND NOT EXISTS ${SOURCE_DIR}/${entry}/CMakeCache.txt)
    list(APPEND folders ${entry})
  endif()
endforeach()

set(offences "")
foreach(folder ${folders})
  if(folder STREQUAL "tests")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h
       ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    if(NOT DEFINED rank_${folder})
      list(APPEND offences "${file}: its folder ${folder}/ has no layer")
      continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      if(line MATCHES "<Q" AND NOT file MATCHES "^platform/qt/")
        list(APPEND offences "${file}: ${line}: only platform/qt/ includes Qt")
      endif()
      if(line MATCHES "\"platform/qt/" AND NOT file MATCHES "^platform/qt/")
        list(APPEND offences "${file}: ${line}: only platform/qt/ includes its own headers")
      endif()
      if(NOT line MATCHES "\"([^\"/]+)/")
        continue()
      endif()
      set(target ${CMAKE_MATCH_1})
      if(target STREQUAL folder OR NOT target IN_LIST folders)
        continue() # its own folder, or a path relative to the file
      endif()
      if(NOT DEFINED rank_${target})
        list(APPEND offences "${file}: ${line}: ${target}/ has no layer")
      elseif(NOT rank_${target} LESS rank_${folder})
        list(APPEND offences "${file}: ${line}: ${target}/ is not below ${folder}/")
      endif()
    endforeach()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n" text)
  message(FATAL_ERROR "Includes that break the layers:\n${text}")
endif()
