# Read by cpack as it packages. Every member of the package's archives takes
# its time from SOURCE_DATE_EPOCH, so that each build of one commit packs the
# same bytes: from the environment when it is set, otherwise as
# scripts/source-date-epoch finds it (the last commit, or the changelog).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND "${CPACK_COMPACT_STARS_SOURCE_DIR}/scripts/source-date-epoch"
    OUTPUT_VARIABLE epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
