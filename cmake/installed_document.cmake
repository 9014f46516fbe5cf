# cmake -DSOURCE=<file> -DOUTPUT=<file> -DROOT=<dir> -DINSTALLED=<paths> -P installed_document.cmake
#
# Writes the Markdown document SOURCE (a path under ROOT, the project's
# source tree) to OUTPUT as it is installed: every installed document lies in
# one folder, so a relative link whose target is among INSTALLED (paths
# relative to ROOT, ";"-separated) is pointed at that file's name, its
# #anchor kept; a link to anything else (a source file, a document that is
# not installed) would lead nowhere there, and becomes its text followed by
# the path in the source tree, in words. Web addresses and links within the
# document are left as they are.
cmake_minimum_required(VERSION 3.25)
foreach(variable SOURCE OUTPUT ROOT INSTALLED)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "installed_document.cmake: ${variable} is not given")
  endif()
endforeach()

file(READ "${SOURCE}" text)
cmake_path(GET SOURCE PARENT_PATH folder)
# [text](target): the text holds no "]", the target no ")" or space.
string(REGEX MATCHALL "\\[[^]]*\\]\\([^) ]+\\)" links "${text}")
list(REMOVE_DUPLICATES links)
foreach(link IN LISTS links)
  string(REGEX REPLACE "^\\[([^]]*)\\]\\(([^)]+)\\)$" "\\1" label "${link}")
  string(REGEX REPLACE "^\\[([^]]*)\\]\\(([^)]+)\\)$" "\\2" target "${link}")
  if(target MATCHES "^[a-z]+:" OR target MATCHES "^#")
    continue()
  endif()
  string(REGEX REPLACE "#.*" "" path "${target}")
  string(REGEX MATCH "#.*" anchor "${target}")
  cmake_path(APPEND folder "${path}" OUTPUT_VARIABLE resolved)
  cmake_path(NORMAL_PATH resolved)
  cmake_path(RELATIVE_PATH resolved BASE_DIRECTORY "${ROOT}")
  string(REGEX REPLACE "/$" "" resolved "${resolved}")
  if(resolved IN_LIST INSTALLED)
    cmake_path(GET resolved FILENAME name)
    set(replacement "[${label}](${name}${anchor})")
  elseif(label STREQUAL "`${resolved}`" OR label STREQUAL "`${resolved}/`")
    set(replacement "${label} (in the source tree)")
  else()
    set(replacement "${label} (`${resolved}` in the source tree)")
  endif()
  string(REPLACE "${link}" "${replacement}" text "${text}")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
