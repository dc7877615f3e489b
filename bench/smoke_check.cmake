# Runs the bench program on tiny inputs and checks the table it prints:
# the header, one row per figure with six cells, and the closing lines.
execute_process(COMMAND ${BENCH} --smoke
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "stillwick_bench --smoke failed (${rc}):\n${err}${out}")
endif()

string(REPLACE "\n" ";" lines "${out}")
list(GET lines 0 header)
if(NOT header STREQUAL "| Figure | Ours | Baseline (same run) | Compared | Goal | Holds |")
    message(FATAL_ERROR "unexpected table header: ${header}")
endif()

set(rows 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^\\| " AND NOT line STREQUAL header)
        string(REGEX MATCHALL "\\|" bars "${line}")
        list(LENGTH bars n)
        if(NOT n EQUAL 7)
            message(FATAL_ERROR "row without six cells: ${line}")
        endif()
        if(NOT line MATCHES "\\| (yes|\\*\\*no\\*\\*|—) \\|$")
            message(FATAL_ERROR "row without a verdict: ${line}")
        endif()
        math(EXPR rows "${rows} + 1")
    endif()
endforeach()

foreach(figure IN ITEMS "Refresh:" "hosts_contains_block"
                        "get_blocked_domains" "ProcessRunner::run")
    string(FIND "${out}" "| ${figure}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no row for ${figure}:\n${out}")
    endif()
endforeach()
if(NOT out MATCHES "\nGoals held: [^\n]+\\.\nGoals missed: [^\n]+\\.\n")
    message(FATAL_ERROR "no closing lines:\n${out}")
endif()
