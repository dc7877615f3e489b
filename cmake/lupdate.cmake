# Refreshes the .ts files in TS_DIR from the sources that LIST names:
#   cmake -DLUPDATE=lupdate -DLIST=file.lst -DTS_DIR=dir -DLANGUAGES=de,fr -P lupdate.cmake
# The English file keeps plural forms only; English needs no other text.
# No line numbers: moving code must not make the checked-in files stale.
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
set(options -silent -locations none -no-obsolete "@${LIST}")
set(ts_files "")
foreach(lang IN LISTS LANGUAGES)
    list(APPEND ts_files "${TS_DIR}/stillwick_${lang}.ts")
endforeach()
execute_process(COMMAND "${LUPDATE}" ${options} -ts ${ts_files} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${status}")
endif()
execute_process(COMMAND "${LUPDATE}" ${options} -pluralonly -ts "${TS_DIR}/stillwick_en.ts"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed for English: ${status}")
endif()
