# Windows builds (MinGW-w64, cross or native).
#
# - honegumi.exe gets its resources: the icon Explorer shows and the version
#   information (packaging/windows/honegumi.rc.in).
# - A cross-build from Linux runs its test programs under Wine: every target
#   gets a runner (wine-run in the build folder) that starts Debian's wine64
#   with a Wine prefix of the build's own, the Qt and MinGW run-time DLL
#   folders on the program's PATH, and a font folder for Qt's offscreen
#   platform. ctest in that build folder then runs the tests under Wine.
#
# Included from the top-level CMakeLists.txt before any target exists; the
# part that needs the honegumi target runs at the end of the configuration.

if(NOT WIN32)
  return()
endif()

# The same source gives the same executables: the linker leaves the build
# time out of the files' headers (the zip is made byte for byte again).
if(MINGW)
  add_link_options(LINKER:--no-insert-timestamp)
endif()

# --- the executable's resources ---------------------------------------------

function(honegumi_windows_resources)
  if(NOT TARGET honegumi)
    return()
  endif()
  set(HONEGUMI_ICO ${PROJECT_SOURCE_DIR}/packaging/windows/honegumi.ico)
  # The copyright line of the program's licence, for the file's properties.
  file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE HONEGUMI_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/honegumi.rc.in
                 ${PROJECT_BINARY_DIR}/honegumi.rc @ONLY)
  target_sources(honegumi PRIVATE ${PROJECT_BINARY_DIR}/honegumi.rc)
  set_property(SOURCE ${PROJECT_BINARY_DIR}/honegumi.rc APPEND PROPERTY OBJECT_DEPENDS ${HONEGUMI_ICO})
endfunction()
enable_language(RC)
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL honegumi_windows_resources)

# --- header-only libraries of the build machine -------------------------------

# A cross-build looks for packages in the Windows root only; Eigen is headers
# alone, so Debian's copy serves the Windows build as well.
if(CMAKE_CROSSCOMPILING AND NOT DEFINED Eigen3_DIR AND EXISTS /usr/share/eigen3/cmake/Eigen3Config.cmake)
  set(Eigen3_DIR /usr/share/eigen3/cmake CACHE PATH "Eigen's CMake package (headers only)")
endif()

# --- running the build's programs under Wine ---------------------------------

if(NOT CMAKE_CROSSCOMPILING OR CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()
find_program(HONEGUMI_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(NOT HONEGUMI_WINE)
  message(STATUS "No wine64: the Windows test programs build but do not run here")
  return()
endif()

# A folder on the Linux side as Wine names it (drive Z: is the root).
function(honegumi_wine_path out path)
  string(REPLACE "/" "\\" p "${path}")
  set(${out} "Z:${p}" PARENT_SCOPE)
endfunction()

# The folders the programs load their DLLs from: Qt's bin folder (found from
# Qt6Core.dll's import library beside the Qt CMake packages) and MinGW's
# run-time DLLs (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll).
set(_dll_dirs)
find_package(Qt6 QUIET COMPONENTS Core)
if(Qt6_DIR)
  get_filename_component(_qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
  list(APPEND _dll_dirs "${_qt_prefix}/bin")
endif()
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE _dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${_dll}" AND EXISTS "${_dll}")
    get_filename_component(_dir "${_dll}" DIRECTORY)
    list(APPEND _dll_dirs "${_dir}")
  endif()
endforeach()
foreach(_dir /usr/${CMAKE_CXX_LIBRARY_ARCHITECTURE} /usr/x86_64-w64-mingw32/lib)
  if(EXISTS "${_dir}/libwinpthread-1.dll")
    list(APPEND _dll_dirs "${_dir}")
  endif()
endforeach()
list(REMOVE_DUPLICATES _dll_dirs)
set(_winepath)
foreach(_dir IN LISTS _dll_dirs)
  honegumi_wine_path(_w "${_dir}")
  list(APPEND _winepath "${_w}")
endforeach()
list(JOIN _winepath "\\;" HONEGUMI_WINEPATH)

# The fonts the window and the reports fall back to where Windows' own are
# missing, as on Linux: Wine's Tahoma, Liberation Sans for Arial, IPA Gothic
# for Japanese. Qt's offscreen platform reads them from QT_QPA_FONTDIR; the
# windows platform sees them in the Wine prefix's Fonts folder.
set(HONEGUMI_WINE_FONTS ${PROJECT_BINARY_DIR}/wine-fonts)
file(MAKE_DIRECTORY ${HONEGUMI_WINE_FONTS})
file(GLOB _fonts
     /usr/share/wine/fonts/tahoma*.ttf
     /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf
     /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf
     /usr/share/fonts/opentype/ipafont-gothic/*.ttf
     /usr/share/fonts/truetype/fonts-japanese-gothic.ttf)
foreach(_font IN LISTS _fonts)
  get_filename_component(_name "${_font}" NAME)
  file(COPY_FILE "${_font}" "${HONEGUMI_WINE_FONTS}/${_name}" ONLY_IF_DIFFERENT)
endforeach()
honegumi_wine_path(HONEGUMI_WINE_FONTS_W "${HONEGUMI_WINE_FONTS}")

# The build's own DLLs (shared libraries and plugins of the project) are found
# in their build folders: their list is written at the end of the
# configuration, and wine-run puts them on the PATH too.
function(honegumi_collect_dll_dirs dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(dirs ${${out}})
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      list(APPEND dirs "Z:$<TARGET_FILE_DIR:${t}>")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    honegumi_collect_dll_dirs(${sub} dirs)
  endforeach()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()
function(honegumi_write_dll_dirs)
  set(dirs)
  honegumi_collect_dll_dirs(${PROJECT_SOURCE_DIR} dirs)
  list(JOIN dirs "\n" content)
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/wine-dll-dirs CONTENT "${content}\n")
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL honegumi_write_dll_dirs)

set(HONEGUMI_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)

