# The window's translations: one .ts file per language in translations/,
# built into the program as .qm files under :/i18n together with Qt's own
# catalogue for the same language, since macdeployqt copies none of them.
# The English file holds plural forms only, and its presence makes English a
# language the program has, so that a Mac with English first stays English.
#
# `make translations` (the target update_translations) refreshes the .ts
# files from the code; the test translations_current fails while they are
# stale or a language has a text left untranslated.

# The same list with commas, for command lines that would split it at ";".
string(JOIN "," STILLWICK_LANGUAGE_LIST ${STILLWICK_LANGUAGES})
set(STILLWICK_TRANSLATIONS_DIR "${PROJECT_SOURCE_DIR}/translations")
set(STILLWICK_TS_EN "${STILLWICK_TRANSLATIONS_DIR}/stillwick_en.ts")
set(STILLWICK_TS_FILES "")
foreach(lang IN LISTS STILLWICK_LANGUAGES)
    list(APPEND STILLWICK_TS_FILES "${STILLWICK_TRANSLATIONS_DIR}/stillwick_${lang}.ts")
endforeach()

# Apple names a language as BCP 47 does, with the script where Qt has the
# territory: Simplified Chinese is zh-Hans to macOS, zh_CN to Qt; Latin
# American Spanish is es-419 to macOS, es_419 to Qt.
set(STILLWICK_BUNDLE_LOCALIZATIONS "")
foreach(lang IN ITEMS en ${STILLWICK_LANGUAGES})
    if(lang STREQUAL "zh_CN")
        set(lang "zh-Hans")
    endif()
    string(REPLACE "_" "-" lang "${lang}")
    string(APPEND STILLWICK_BUNDLE_LOCALIZATIONS "\n\t\t<string>${lang}</string>")
endforeach()

set(STILLWICK_LUPDATE_SCRIPT "${PROJECT_SOURCE_DIR}/cmake/lupdate.cmake")

# stillwick_add_translations(TARGET SOURCE_TARGETS ...): the texts of the
# sources of SOURCE_TARGETS, translated and built into TARGET. Writes the
# list lupdate reads to STILLWICK_LUPDATE_LIST.
function(stillwick_add_translations target)
    cmake_parse_arguments(T "" "" "SOURCE_TARGETS" ${ARGN})
    set(lines "")
    foreach(source_target IN LISTS T_SOURCE_TARGETS)
        get_target_property(dir ${source_target} SOURCE_DIR)
        get_target_property(files ${source_target} SOURCES)
        foreach(file IN LISTS files)
            if(NOT IS_ABSOLUTE "${file}")
                set(file "${dir}/${file}")
            endif()
            list(APPEND lines "${file}")
        endforeach()
        # lupdate follows includes to find the classes that translate.
        list(APPEND lines "-I${dir}")
    endforeach()
    list(SORT lines)
    list(JOIN lines "\n" content)
    set(list_file "${CMAKE_BINARY_DIR}/translations/lupdate_sources.lst")
    file(CONFIGURE OUTPUT "${list_file}" CONTENT "${content}\n")
    set(STILLWICK_LUPDATE_LIST "${list_file}" CACHE INTERNAL "")

    add_custom_target(update_translations
        COMMAND "${CMAKE_COMMAND}" "-DLUPDATE=$<TARGET_FILE:Qt6::lupdate>"
            "-DLIST=${list_file}" "-DTS_DIR=${STILLWICK_TRANSLATIONS_DIR}"
            "-DLANGUAGES=${STILLWICK_LANGUAGE_LIST}" -P "${STILLWICK_LUPDATE_SCRIPT}"
        COMMENT "Refreshing translations/*.ts from the code"
        VERBATIM)

    qt_add_lrelease(${target} TS_FILES "${STILLWICK_TS_EN}" ${STILLWICK_TS_FILES}
        QM_FILES_OUTPUT_VARIABLE qm_files)
    qt_add_resources(${target} "${target}_translations" PREFIX /i18n
        BASE "${CMAKE_CURRENT_BINARY_DIR}" FILES ${qm_files})

    # Qt's own texts (Yes, No, Cancel) in the same language, from where
    # QLibraryInfo::TranslationsPath points (qtpaths says where; Homebrew may
    # keep them apart from the rest of Qt), else beside Qt's CMake files.
    set(qt_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}")
    find_program(STILLWICK_QTPATHS NAMES qtpaths6 qtpaths
        HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}"
        NO_DEFAULT_PATH)
    if(STILLWICK_QTPATHS)
        execute_process(COMMAND "${STILLWICK_QTPATHS}" --query QT_INSTALL_TRANSLATIONS
            OUTPUT_VARIABLE queried OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(queried)
            list(PREPEND qt_dirs "${queried}")
        endif()
    endif()
    # Qt has one Spanish, which serves Latin America too: a regional
    # language takes its language's catalogue, carried once.
    set(carried "")
    foreach(lang IN LISTS STILLWICK_LANGUAGES)
        set(found "")
        string(REGEX REPLACE "_.*" "" base "${lang}")
        foreach(name IN ITEMS ${lang} ${base})
            foreach(dir IN LISTS qt_dirs)
                if(NOT found AND EXISTS "${dir}/qtbase_${name}.qm")
                    set(found "${dir}")
                    set(found_name "${name}")
                endif()
            endforeach()
        endforeach()
        if(found AND found_name IN_LIST carried)
            # Already carried for another of the languages.
        elseif(found)
            list(APPEND carried "${found_name}")
            qt_add_resources(${target} "${target}_qtbase_${found_name}" PREFIX /i18n
                BASE "${found}" FILES "${found}/qtbase_${found_name}.qm")
        else()
            message(WARNING "Qt's qtbase_${lang}.qm is in none of ${qt_dirs}: "
                "the window's Yes and No would stay English in that language.")
        endif()
    endforeach()
endfunction()
