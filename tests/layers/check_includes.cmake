# Checks the include lines of every .h and .cpp file outside tests/ and the build trees:
#   - a program folder includes only its own folder and folders of lower layers;
#   - tools/ includes any program folder; bench/ and fuzz/ include those and tools/ (its
#     headless start-up of the program); none of them includes tests/;
#   - inside platform/, a sub-folder includes only its own sub-folder, lower sub-folders and
#     the headers at platform/'s root, which include only each other;
#   - only platform/qt/ includes Qt headers (<Q...>), and nothing outside it includes its
#     headers: the rest of the layer and the program stay Qt-free.
# Run by ctest as
#   cmake -DSOURCE_DIR=<tree> -DLAYERS=<layers> -DPLATFORM_LAYERS=<platform's sub-folders>
#         -P check_includes.cmake
# where each list runs bottom first, comma-separated, the folders of one layer separated by
# blanks. It fails, naming every offending line, when one is broken.

cmake_minimum_required(VERSION 3.25)

# Sets <prefix><folder> to the rank of each folder of the comma-separated layers, counting
# from first, and <prefix>top to the rank above them.
function(rank_layers layers prefix first)
  string(REPLACE "," ";" layers "${layers}")
  set(rank ${first})
  foreach(layer ${layers})
    string(REPLACE " " ";" members "${layer}")
    foreach(member ${members})
      set(${prefix}${member} ${rank} PARENT_SCOPE)
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${prefix}top ${rank} PARENT_SCOPE)
endfunction()

rank_layers("${LAYERS}" rank_ 0)
set(top ${rank_top})
# The headers at platform/'s root rank below its sub-folders.
rank_layers("${PLATFORM_LAYERS}" platform_rank_ 1)
set(platform_rank_. 0)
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

# Adds to offences an include line of file from folder from to folder to (their ranks in
# <prefix>from and <prefix>to, named from_name and to_name in messages) unless to is below.
macro(check_below file line prefix from to from_name to_name)
  if(NOT DEFINED ${prefix}${to})
    list(APPEND offences "${file}: ${line}: ${to_name} has no layer")
  elseif(NOT ${prefix}${to} LESS ${prefix}${from})
    list(APPEND offences "${file}: ${line}: ${to_name} is not below ${from_name}")
  endif()
endmacro()

# platform/'s sub-folder of path (a file under platform/), "." for its root; and the folder's
# name as messages give it.
function(platform_part path out name)
  if(path MATCHES "^platform/([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(${name} platform/${CMAKE_MATCH_1}/ PARENT_SCOPE)
  else()
    set(${out} . PARENT_SCOPE)
    set(${name} platform/ PARENT_SCOPE)
  endif()
endfunction()

# Adds to offences an include line of file that runs up or across platform's sub-folders.
macro(check_platform_include file line)
  if(line MATCHES "\"(platform/[^\"]+)\"")
    platform_part(${CMAKE_MATCH_1} to to_name)
    platform_part(${file} from from_name)
    if(NOT DEFINED platform_rank_${from})
      list(APPEND offences "${file}: its folder ${from_name} has no layer")
    elseif(NOT to STREQUAL from)
      check_below(${file} "${line}" platform_rank_ ${from} ${to} ${from_name} ${to_name})
    endif()
  endif()
endmacro()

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
      if(folder STREQUAL "platform")
        check_platform_include(${file} "${line}")
      endif()
      if(NOT line MATCHES "\"([^\"/]+)/")
        continue()
      endif()
      set(target ${CMAKE_MATCH_1})
      if(target STREQUAL folder OR NOT target IN_LIST folders)
        continue() # its own folder, or a path relative to the file
      endif()
      check_below(${file} "${line}" rank_ ${folder} ${target} ${folder}/ ${target}/)
    endforeach()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n" text)
  message(FATAL_ERROR "Includes that break the layers:\n${text}")
endif()
