# How Stillwick ships: the Mac app bundle, the install rules behind
# `make install`, the drag-and-drop disk image behind `make dist` and the
# installer package behind `make pkg`.
# Included last, so that every target it dresses already exists.

set(STILLWICK_BUNDLE_ID "app.stillwick.Stillwick")
set(STILLWICK_BUNDLE_EXECUTABLE "Stillwick")
set(STILLWICK_BUNDLE_ICON "Stillwick.icns")
set(STILLWICK_COPYRIGHT "Copyright © 2026 Tavrolin. All rights reserved.")
set(STILLWICK_ICNS "${CMAKE_SOURCE_DIR}/packaging/${STILLWICK_BUNDLE_ICON}")

# The oldest macOS the bundle claims must be one that the Qt inside it
# still runs on, or the app would be offered to Macs where it cannot start.
if(Qt6_VERSION VERSION_GREATER_EQUAL 6.10)
    set(_qt_macos_floor 13.0)
elseif(Qt6_VERSION VERSION_GREATER_EQUAL 6.8)
    set(_qt_macos_floor 12.0)
else()
    set(_qt_macos_floor 11.0)
endif()

if(APPLE)
    # A Qt built for a newer macOS than its release supports (Homebrew
    # builds its bottles for the macOS they are made on) sets the floor
    # higher; the Qt Core binary records that release in LC_BUILD_VERSION.
    get_target_property(_qt_configs Qt6::Core IMPORTED_CONFIGURATIONS)
    foreach(_config IN LISTS _qt_configs)
        get_target_property(_qt_core Qt6::Core IMPORTED_LOCATION_${_config})
        if(_qt_core)
            break()
        endif()
    endforeach()
    if(_qt_core AND EXISTS "${_qt_core}")
        execute_process(COMMAND otool -l "${_qt_core}"
            OUTPUT_VARIABLE _otool RESULT_VARIABLE _otool_status ERROR_QUIET)
        if(_otool_status EQUAL 0 AND _otool MATCHES "minos ([0-9]+\\.[0-9]+)")
            if(CMAKE_MATCH_1 VERSION_GREATER _qt_macos_floor)
                set(_qt_macos_floor "${CMAKE_MATCH_1}")
            endif()
        endif()
    endif()

    # Read when the build files are generated, so setting the cached value
    # here still reaches every target's compile and link lines.
    if(NOT CMAKE_OSX_DEPLOYMENT_TARGET)
        set(CMAKE_OSX_DEPLOYMENT_TARGET "${_qt_macos_floor}" CACHE STRING
            "Oldest macOS release the build runs on" FORCE)
    elseif(CMAKE_OSX_DEPLOYMENT_TARGET VERSION_LESS _qt_macos_floor)
        message(WARNING "CMAKE_OSX_DEPLOYMENT_TARGET ${CMAKE_OSX_DEPLOYMENT_TARGET} "
            "is older than the macOS ${_qt_macos_floor} that Qt ${Qt6_VERSION} needs; "
            "the app will not start there.")
    endif()
    set(STILLWICK_MACOS_MINIMUM "${CMAKE_OSX_DEPLOYMENT_TARGET}")
else()
    set(STILLWICK_MACOS_MINIMUM "${_qt_macos_floor}")
endif()

set(STILLWICK_INFO_PLIST "${CMAKE_BINARY_DIR}/packaging/Info.plist")
configure_file("${CMAKE_SOURCE_DIR}/packaging/Info.plist.in" "${STILLWICK_INFO_PLIST}" @ONLY)

if(APPLE)
    set_target_properties(stillwick PROPERTIES
        MACOSX_BUNDLE TRUE
        OUTPUT_NAME "${STILLWICK_BUNDLE_EXECUTABLE}"
        MACOSX_BUNDLE_INFO_PLIST "${STILLWICK_INFO_PLIST}"
        INSTALL_RPATH_USE_LINK_PATH TRUE)
    target_sources(stillwick PRIVATE "${STILLWICK_ICNS}")
    set_source_files_properties("${STILLWICK_ICNS}" TARGET_DIRECTORY stillwick
        PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
    # The manual that Help › Stillwick Help opens.
    target_sources(stillwick PRIVATE "${CMAKE_SOURCE_DIR}/README.md")
    set_source_files_properties("${CMAKE_SOURCE_DIR}/README.md" TARGET_DIRECTORY stillwick
        PROPERTIES MACOSX_PACKAGE_LOCATION Resources)

    # `make install` copies the bundle into /Applications and the disk image
    # carries it at its top, so the bundle sits at the top of its prefix.
    install(TARGETS stillwick BUNDLE DESTINATION . COMPONENT app)
endif()

if(TARGET stillwick-cli)
    # Keep the path to Qt that the build linked against, so that an
    # installed copy finds the same Qt outside the build tree.
    set_target_properties(stillwick-cli PROPERTIES INSTALL_RPATH_USE_LINK_PATH TRUE)
    install(TARGETS stillwick-cli RUNTIME DESTINATION bin COMPONENT cli)
    # Its manual, apart so that the installer package can lay it down
    # beside a link to the bundle's copy rather than this build's.
    install(FILES "${CMAKE_SOURCE_DIR}/man/stillwick-cli.1"
        DESTINATION share/man/man1 COMPONENT man)
    if(APPLE)
        # The disk image has no bin folder: the tool travels inside the app,
        # beside the window's executable, and shares its bundled Qt.
        install(TARGETS stillwick-cli
            RUNTIME DESTINATION "Stillwick.app/Contents/MacOS" COMPONENT app)
    endif()
endif()

# `make dist` and `make pkg` stage the app component, make it
# self-contained with macdeployqt and sign it; the disk image and the
# installer package are made from that staged folder, not from a fresh
# install, so that they hold exactly what was deployed.
set(STILLWICK_DIST_DIR "${CMAKE_BINARY_DIR}/dist")

# Artifacts carry the architecture they run on, so that the Apple silicon
# and the Intel build never share a name: arm64 or x86_64 as `uname -m`
# says, or universal for a build of both.
list(LENGTH CMAKE_OSX_ARCHITECTURES _arch_count)
if(_arch_count GREATER 1)
    set(STILLWICK_ARCH universal)
    set(STILLWICK_HOST_ARCHITECTURES "arm64,x86_64")
elseif(_arch_count EQUAL 1)
    set(STILLWICK_ARCH "${CMAKE_OSX_ARCHITECTURES}")
    set(STILLWICK_HOST_ARCHITECTURES "${CMAKE_OSX_ARCHITECTURES}")
else()
    set(STILLWICK_ARCH "${CMAKE_SYSTEM_PROCESSOR}")
    set(STILLWICK_HOST_ARCHITECTURES "${CMAKE_SYSTEM_PROCESSOR}")
endif()
set(STILLWICK_ARTIFACT "Stillwick-${PROJECT_VERSION}-${STILLWICK_ARCH}")

# The installer package: one component for the app in /Applications, one
# for the link to its stillwick-cli and the manual under /usr/local. The
# receipts go by these names (pkgutil --pkgs).
set(STILLWICK_PKG_ID_APP "app.stillwick.pkg.Stillwick")
set(STILLWICK_PKG_ID_CLI "app.stillwick.pkg.stillwick-cli")
configure_file("${CMAKE_SOURCE_DIR}/packaging/distribution.xml.in"
    "${STILLWICK_DIST_DIR}/distribution.xml" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/app-component.plist.in"
    "${STILLWICK_DIST_DIR}/app-component.plist" COPYONLY)
find_program(STILLWICK_MACDEPLOYQT macdeployqt
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
set(_has_cli 0)
if(TARGET stillwick-cli)
    set(_has_cli 1)
endif()
file(CONFIGURE OUTPUT "${STILLWICK_DIST_DIR}/dist.env" @ONLY CONTENT [=[
# Written by CMake for packaging/dist.sh.
STILLWICK_VERSION='@PROJECT_VERSION@'
STILLWICK_ARCH='@STILLWICK_ARCH@'
STILLWICK_STAGE='@STILLWICK_DIST_DIR@/stage'
STILLWICK_DMG='@STILLWICK_DIST_DIR@/@STILLWICK_ARTIFACT@.dmg'
STILLWICK_PKG='@STILLWICK_DIST_DIR@/@STILLWICK_ARTIFACT@.pkg'
STILLWICK_PKG_ID_APP='@STILLWICK_PKG_ID_APP@'
STILLWICK_PKG_ID_CLI='@STILLWICK_PKG_ID_CLI@'
STILLWICK_DISTRIBUTION='@STILLWICK_DIST_DIR@/distribution.xml'
STILLWICK_APP_COMPONENT_PLIST='@STILLWICK_DIST_DIR@/app-component.plist'
STILLWICK_MACDEPLOYQT='@STILLWICK_MACDEPLOYQT@'
STILLWICK_HAS_CLI=@_has_cli@
]=])

set(CPACK_PACKAGE_NAME "Stillwick")
set(CPACK_PACKAGE_VENDOR "Tavrolin")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "${STILLWICK_ARTIFACT}")
set(CPACK_PACKAGE_DIRECTORY "${STILLWICK_DIST_DIR}")
set(CPACK_GENERATOR "DragNDrop")
set(CPACK_DMG_VOLUME_NAME "Stillwick")
set(CPACK_DMG_FORMAT "UDZO")
set(CPACK_PACKAGE_ICON "${STILLWICK_ICNS}")
set(CPACK_INSTALL_CMAKE_PROJECTS "")
set(CPACK_INSTALLED_DIRECTORIES "${STILLWICK_DIST_DIR}/stage;.")
include(CPack)

if(BUILD_TESTING)
    add_subdirectory(tests/packaging)
endif()
