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

# Every file the rules above install, relative to the prefix; the install
# test checks that each of them is there after `cmake --install`.
set(HONEGUMI_INSTALLED_FILES
  bin/honegumi
  share/icons/hicolor/scalable/apps/honegumi.svg
  share/applications/honegumi.desktop
  share/mime/packages/honegumi.xml)
if(TARGET honegumi_gui)
  list(APPEND HONEGUMI_INSTALLED_FILES
       ${HONEGUMI_GUI_INSTALL_DIR}/${CMAKE_SHARED_MODULE_PREFIX}honegumi_gui${CMAKE_SHARED_MODULE_SUFFIX})
endif()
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
# The Qt libraries come from dpkg-shlibdeps; the platform plugins and the
# fonts are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(HONEGUMI_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, fonts-liberation2")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, xdg-utils")
endif()
include(CPack)
