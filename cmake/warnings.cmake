# Warnings for the project's own targets; COMPACT_STARS_WERROR (on in the
# developer presets, and so in CI) makes them errors.
option(COMPACT_STARS_WERROR "Treat compiler warnings as errors" OFF)

function(compact_stars_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wdouble-promotion)
  if(COMPACT_STARS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
