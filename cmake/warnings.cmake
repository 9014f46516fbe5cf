# Warnings for the project's own targets, in the spelling of the compiler at
# hand. The developer presets make them errors with CMake's own switch,
# CMAKE_COMPILE_WARNING_AS_ERROR (cmake --compile-no-warning-as-error turns
# it off for one build).
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(compact_stars_warning_options -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                    -Wdouble-promotion)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
  set(compact_stars_warning_options /W4)
else()
  message(WARNING "No warning options known for ${CMAKE_CXX_COMPILER_ID}: building without them")
endif()

function(compact_stars_warnings target)
  target_compile_options(${target} PRIVATE ${compact_stars_warning_options})
endfunction()
