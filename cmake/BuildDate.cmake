set(ZAVU_BUILD_DATE "" CACHE STRING "The date in the version text, YYYY-MM-DD; empty for the last commit's")

# Sets `result` to the release followed by the build date's month and day, as in v6.5.0105. The date
# is not the clock's, so that the same sources always build the same files. Only outside a
# repository is it today, or SOURCE_DATE_EPOCH where that is set.
function(zavu_version_text result)
    set(date "${ZAVU_BUILD_DATE}")
    if(NOT date)
        execute_process(COMMAND git log -1 --format=%cs WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        # Asked of git, for in a linked worktree .git is a file that names the repository.
        execute_process(COMMAND git rev-parse --path-format=absolute --git-path logs/HEAD
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(head_log AND EXISTS "${head_log}")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${head_log}")
        endif()
    endif()
    if(NOT date)
        string(TIMESTAMP date "%Y-%m-%d" UTC)
    endif()
    if(NOT date MATCHES "^[0-9]+-([01][0-9])-([0-3][0-9])$")
        message(FATAL_ERROR "The build date must be written YYYY-MM-DD, not ${date}")
    endif()
    set(${result} "v${PROJECT_VERSION}.${CMAKE_MATCH_1}${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()
