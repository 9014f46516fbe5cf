# Read by cpack as it packages. Every member of the package's archives takes
# its time from SOURCE_DATE_EPOCH, so that each build of one commit packs the
# same bytes: from the environment when it is set, otherwise the time of the
# last commit, or, in a source tree outside git, that of the changelog's
# latest entry.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND git -C "${CPACK_COMPACT_STARS_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status
    ERROR_QUIET)
  if(NOT status EQUAL 0 OR epoch STREQUAL "")
    execute_process(
      COMMAND dpkg-parsechangelog -l "${CPACK_COMPACT_STARS_SOURCE_DIR}/packaging/changelog"
              -STimestamp
      OUTPUT_VARIABLE epoch
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
