# What the program carries with it and where it goes when installed:
# the version and the icon compiled into the binary, the install rules for
# the help page, the icons, the desktop entry and the MIME types, and the
# Debian package made from them with CPack.
#
# Included from the top-level CMakeLists.txt after src/app, so that the
# honegumi target exists (its own install(TARGETS) rule lives there).

set(HONEGUMI_DATA_DIR share/honegumi)

# --version prints these (the executable answers it without Qt); the GUI
# library checks that it belongs to the same version.
target_compile_definitions(honegumi PRIVATE
  HONEGUMI_VERSION="${PROJECT_VERSION}"
  HONEGUMI_VERSION_SHORT="${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
if(TARGET honegumi_gui)
  target_compile_definitions(honegumi_gui PRIVATE HONEGUMI_VERSION="${PROJECT_VERSION}")
endif()
# The icon in every size is a Qt resource of the GUI library
# (src/app/gui/icon.qrc, honegumi::appIcon()).

# --- install rules ---------------------------------------------------------

# The help page and its pictures: <prefix>/share/honegumi/help/help.htm, the
# third place the window looks for it (after the working directory and the
# executable's folder).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/
        DESTINATION ${HONEGUMI_DATA_DIR}/help
        FILES_MATCHING PATTERN "*.htm" PATTERN "*.css" PATTERN "*.png")

set(HONEGUMI_ICON_SIZES 16 22 24 32 48 64 128 256)
foreach(size IN LISTS HONEGUMI_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/honegumi-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME honegumi.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/honegumi.svg
        DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/honegumi.desktop
        DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/honegumi-mime.xml
        DESTINATION share/mime/packages
        RENAME honegumi.xml)

# The AppStream description of the program for software centres.
set(HONEGUMI_METAINFO io.github.honegumi.Honegumi.metainfo.xml)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${HONEGUMI_METAINFO}
        DESTINATION share/metainfo)

# The manual pages (English and Japanese) and the Debian changelog, each
# compressed as Debian wants it (gzip -9n: no name, no time stamp, so the
# same source gives the same bytes); the licences of the package in the
# machine-readable copyright file.
find_program(HONEGUMI_GZIP gzip REQUIRED)
set(_gz_dir ${PROJECT_BINARY_DIR}/packaging)
set(HONEGUMI_GZIPPED
  "man/honegumi.1=man1/honegumi.1.gz"
  "man/ja/honegumi.1=ja/man1/honegumi.1.gz"
  "debian/changelog=doc/changelog.Debian.gz")
set(_gz_outputs "")
foreach(pair IN LISTS HONEGUMI_GZIPPED)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 src)
  list(GET pair 1 out)
  get_filename_component(out_dir ${_gz_dir}/${out} DIRECTORY)
  add_custom_command(OUTPUT ${_gz_dir}/${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
                     COMMAND ${HONEGUMI_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/${src} > ${_gz_dir}/${out}
                     DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${src}
                     VERBATIM)
  list(APPEND _gz_outputs ${_gz_dir}/${out})
endforeach()
# Made with the program, so that building only the program is enough to
# install or package it.
add_custom_target(honegumi_compressed_docs DEPENDS ${_gz_outputs})
add_dependencies(honegumi honegumi_compressed_docs)

install(FILES ${_gz_dir}/man1/honegumi.1.gz DESTINATION share/man/man1)
install(FILES ${_gz_dir}/ja/man1/honegumi.1.gz DESTINATION share/man/ja/man1)
install(FILES ${_gz_dir}/doc/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
        DESTINATION share/doc/honegumi)
# The five samples, one of each kind, where Debian puts a package's
# examples (the help page, the manual pages and the README name the folder).
file(GLOB HONEGUMI_EXAMPLES RELATIVE ${PROJECT_SOURCE_DIR}/examples CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/examples/*.mrm ${PROJECT_SOURCE_DIR}/examples/*.yrm ${PROJECT_SOURCE_DIR}/examples/*.arm
     ${PROJECT_SOURCE_DIR}/examples/*.irm ${PROJECT_SOURCE_DIR}/examples/*.grm)
list(TRANSFORM HONEGUMI_EXAMPLES PREPEND ${PROJECT_SOURCE_DIR}/examples/ OUTPUT_VARIABLE _example_paths)
install(FILES ${_example_paths} DESTINATION share/doc/honegumi/examples)
# What lintian is told about the package (why its first changelog entry
# closes no bug).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides
        DESTINATION share/lintian/overrides
        RENAME honegumi)

# Every file the rules above install, relative to the prefix; the install
# test checks that each of them is there after `cmake --install`.
set(HONEGUMI_INSTALLED_FILES
  bin/honegumi
  share/icons/hicolor/scalable/apps/honegumi.svg
  share/applications/honegumi.desktop
  share/mime/packages/honegumi.xml
  share/metainfo/${HONEGUMI_METAINFO}
  share/man/man1/honegumi.1.gz
  share/man/ja/man1/honegumi.1.gz
  share/doc/honegumi/changelog.Debian.gz
  share/doc/honegumi/copyright
  share/lintian/overrides/honegumi)
if(TARGET honegumi_gui)
  list(APPEND HONEGUMI_INSTALLED_FILES
       ${HONEGUMI_GUI_INSTALL_DIR}/${CMAKE_SHARED_MODULE_PREFIX}honegumi_gui${CMAKE_SHARED_MODULE_SUFFIX})
endif()
foreach(f IN LISTS HONEGUMI_EXAMPLES)
  list(APPEND HONEGUMI_INSTALLED_FILES share/doc/honegumi/examples/${f})
endforeach()
foreach(size IN LISTS HONEGUMI_ICON_SIZES)
  list(APPEND HONEGUMI_INSTALLED_FILES share/icons/hicolor/${size}x${size}/apps/honegumi.png)
endforeach()
file(GLOB _help_files RELATIVE ${PROJECT_SOURCE_DIR}/help CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/help/*.htm ${PROJECT_SOURCE_DIR}/help/*.css
     ${PROJECT_SOURCE_DIR}/help/images/*.png)
foreach(f IN LISTS _help_files)
  list(APPEND HONEGUMI_INSTALLED_FILES ${HONEGUMI_DATA_DIR}/help/${f})
endforeach()

# --- Debian package (scripts/package.sh, or cpack in the build folder) -----

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME honegumi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision: packaging/debian/changelog names the same version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# SPDX-License-Identifier: MIT; the licences of what the package runs with
# are in share/doc/honegumi/copyright.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_VENDOR "骨組早見ＱＸ")
# The package installs where the program looks for its data, which is fixed
# at configure time: scripts/package.sh configures with the prefix /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "calculator for the reactions and moments of single-storey rigid frames")
# CPack indents every line of the long description itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "骨組早見ＱＸ computes the support reactions and bending moments of five kinds
of single-storey rigid frame (portal, gable, arch, portal with unequal
columns and lean-to) for six standard load cases each, from closed-form
formulas. It keeps its work in small project files and prints a
calculation sheet that writes out every formula with its numbers.
The user interface is Japanese.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "honegumi maintainers <maintainers@honegumi.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# CPack strips every installed program and library of the package; the
# build ID stays, so that the debugging information, which
# scripts/package.sh puts into honegumi-dbgsym_<version>_<arch>.ddeb under
# /usr/lib/debug/.build-id/, is found for it.
set(CPACK_STRIP_FILES ON)
# The libraries the program and the GUI library link with (libc, Qt...)
# come from dpkg-shlibdeps, run by packaging/debian/cpack-depends.cmake on
# the files the build made; CPack's own run stays off, because with it CPack
# adds ldconfig scripts for the private GUI library. The platform plugins,
# Qt's Japanese translation and the fonts are loaded at run time, so they
# are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/debian/cpack-depends.cmake)
set(CPACK_HONEGUMI_ELF_LIST ${PROJECT_BINARY_DIR}/packaging/elf-files.cmake)
set(CPACK_HONEGUMI_SHLIBDEPS_DIR ${PROJECT_BINARY_DIR}/packaging/shlibdeps)
set(_elf_files "$<TARGET_FILE:honegumi>")
if(TARGET honegumi_gui)
  string(APPEND _elf_files ";$<TARGET_FILE:honegumi_gui>")
endif()
file(GENERATE OUTPUT ${CPACK_HONEGUMI_ELF_LIST}
     CONTENT "set(HONEGUMI_ELF_FILES \"${_elf_files}\")\n")
if(HONEGUMI_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic, fonts-liberation2")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, xdg-utils")
endif()
include(CPack)
