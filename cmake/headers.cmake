# compact_stars_headers(<target>) lets <target>, and whatever links it,
# include the headers of the source folder that defines it, as
# "<folder>/<name>.hpp", and no other folder's. Its include path is a folder
# of the build tree whose one entry is a link to that source folder: the
# project's root on the path instead would let any target include anything,
# tests/ included.
function(compact_stars_headers target)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(include_root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${include_root}>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${include_root}>)
  endif()
endfunction()
