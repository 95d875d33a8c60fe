# Read by cpack (CPACK_PROJECT_CONFIG_FILE, set in cmake/Install.cmake) when
# it makes the Debian package: completes the package's Depends with the
# packages of the shared libraries that the program and its GUI library link
# with, as dpkg-shlibdeps names them (libc6, libstdc++6, libqt6*...).
#
# This is done here rather than by CPack's own dpkg-shlibdeps run
# (CPACK_DEBIAN_PACKAGE_SHLIBDEPS), because with that run CPack also adds
# postinst and postrm scripts calling ldconfig for every shared object under
# /usr/lib. The GUI library in /usr/lib/honegumi is the program's private
# module, opened by its path and linked with by nothing, so ldconfig has
# nothing to do for it (lintian: maintscript-calls-ldconfig), and the
# package has no maintainer scripts at all.
#
# The files are the ones the build made (CPACK_HONEGUMI_ELF_LIST names
# them); stripping, which comes later, leaves their library needs as they
# are.

if(CPACK_GENERATOR STREQUAL "DEB")
  include(${CPACK_HONEGUMI_ELF_LIST})
  find_program(HONEGUMI_SHLIBDEPS dpkg-shlibdeps)
  if(NOT HONEGUMI_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps (package dpkg-dev) is needed for the package's dependencies")
  endif()
  # dpkg-shlibdeps wants to run where a debian/control file is.
  set(_dir ${CPACK_HONEGUMI_SHLIBDEPS_DIR})
  file(REMOVE_RECURSE ${_dir})
  file(MAKE_DIRECTORY ${_dir}/debian)
  file(WRITE ${_dir}/debian/control "")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${HONEGUMI_SHLIBDEPS} -O ${HONEGUMI_ELF_FILES}
                  WORKING_DIRECTORY ${_dir}
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(REMOVE_RECURSE ${_dir})
  string(REGEX MATCH "shlibs:Depends=([^\n]+)" _found "${_out}")
  set(_shlibs "${CMAKE_MATCH_1}")
  if(NOT _rc EQUAL 0 OR NOT _found)
    message(FATAL_ERROR "dpkg-shlibdeps ${HONEGUMI_ELF_FILES} failed (${_rc}):\n${_out}\n${_err}")
  endif()
  # The packages named by hand first, as CPack orders them.
  if(CPACK_DEBIAN_PACKAGE_DEPENDS)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${_shlibs}")
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_shlibs}")
  endif()
endif()
