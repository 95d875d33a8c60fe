# Installs the build into a fresh prefix, then checks that every file the
# install rules name is there, that nothing else was installed, that the
# installed program answers --version, and that the installed help page
# finds all its links and pictures, and that the installed program computes
# and finds its GUI library.
#   -DBUILD_DIR= -DPREFIX= -DEXPECTED=<|-list> -DSOURCE_DIR= -DCHECK_LINKS=

cmake_minimum_required(VERSION 3.21)

string(REPLACE "|" ";" EXPECTED "${EXPECTED}")

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()

set(failures "")
foreach(f IN LISTS EXPECTED)
  if(NOT EXISTS ${PREFIX}/${f} OR IS_DIRECTORY ${PREFIX}/${f})
    string(APPEND failures "missing: ${f}\n")
  endif()
endforeach()

file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(f IN LISTS installed)
  if(NOT f IN_LIST EXPECTED)
    string(APPEND failures "installed but not expected: ${f}\n")
  endif()
endforeach()

# Installed copies are the sources, byte for byte.
foreach(pair "share/honegumi/help/help.htm=help/help.htm"
             "share/applications/honegumi.desktop=packaging/honegumi.desktop"
             "share/mime/packages/honegumi.xml=packaging/honegumi-mime.xml"
             "share/icons/hicolor/48x48/apps/honegumi.png=packaging/icons/honegumi-48.png")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 inst)
  list(GET pair 1 src)
  if(EXISTS ${PREFIX}/${inst})
    file(SHA256 ${PREFIX}/${inst} a)
    file(SHA256 ${SOURCE_DIR}/${src} b)
    if(NOT a STREQUAL b)
      string(APPEND failures "${inst} differs from ${src}\n")
    endif()
  endif()
endforeach()

if(EXISTS ${PREFIX}/bin/honegumi)
  execute_process(COMMAND ${PREFIX}/bin/honegumi --version
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^骨組早見ＱＸ　ver[0-9]+\\.[0-9]+ \\(honegumi [0-9]+\\.[0-9]+\\.[0-9]+\\)\n$")
    string(APPEND failures "installed honegumi --version gave ${rc}: '${out}' '${err}'\n")
  endif()
endif()

# The installed program computes without Qt, and finds its GUI library in
# the private library folder for the report.
if(EXISTS ${PREFIX}/bin/honegumi)
  execute_process(COMMAND ${PREFIX}/bin/honegumi calc ${SOURCE_DIR}/examples/portal.mrm
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "Va=Vd = 50 kN")
    string(APPEND failures "installed honegumi calc gave ${rc}: '${out}' '${err}'\n")
  endif()
  file(GLOB gui_library ${PREFIX}/lib/honegumi/*honegumi_gui*)
  if(gui_library)
    set(report ${PREFIX}/../report.txt)
    file(REMOVE ${report})
    execute_process(COMMAND ${PREFIX}/bin/honegumi report ${SOURCE_DIR}/examples/portal.mrm -o ${report}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT EXISTS ${report})
      string(APPEND failures "installed honegumi report gave ${rc}: '${out}' '${err}'\n")
    endif()
  endif()
endif()

if(EXISTS ${PREFIX}/share/honegumi/help/help.htm)
  execute_process(COMMAND ${CMAKE_COMMAND} -DPAGE=${PREFIX}/share/honegumi/help/help.htm
                          -P ${CHECK_LINKS}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND failures "installed help page: ${out}${err}\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "install into ${PREFIX}:\n${failures}")
endif()
list(LENGTH EXPECTED n)
message(STATUS "all ${n} installed files found")
