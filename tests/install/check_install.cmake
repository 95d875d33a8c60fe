# Installs the build into a fresh prefix, then checks that every file the
# install rules name is there, that nothing else was installed, that the
# installed program answers --version, and that the installed help page
# finds all its links and pictures, and that the installed program computes
# and opens its GUI library from the private folder lib/honegumi/.
#   -DBUILD_DIR= -DPREFIX= -DEXPECTED=<|-list> -DSOURCE_DIR= -DCHECK_LINKS=
#   -DVERSION= -DREVISION= -DMETAINFO= -DGZIP= [-DMAN=] [-DAPPSTREAMCLI=]
# The package's own documents are checked too: the compressed manual pages
# and changelog hold their sources and name this version, the metainfo
# names it as its latest release and passes appstreamcli, `man -l` shows
# both manual pages without a warning, and the copyright file is in the
# machine-readable format with a text for every licence it names.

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
             "share/icons/hicolor/48x48/apps/honegumi.png=packaging/icons/honegumi-48.png"
             "share/metainfo/${METAINFO}=packaging/${METAINFO}"
             "share/doc/honegumi/copyright=packaging/debian/copyright"
             "share/lintian/overrides/honegumi=packaging/debian/lintian-overrides")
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

# The installed program computes and checks without Qt, and finds its GUI
# library in the private library folder for the report and the diagrams.
if(EXISTS ${PREFIX}/bin/honegumi)
  execute_process(COMMAND ${PREFIX}/bin/honegumi calc ${SOURCE_DIR}/examples/portal.mrm
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "Va=Vd = 50 kN")
    string(APPEND failures "installed honegumi calc gave ${rc}: '${out}' '${err}'\n")
  endif()
  execute_process(COMMAND ${PREFIX}/bin/honegumi check ${SOURCE_DIR}/examples/portal.mrm
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "検算 OK")
    string(APPEND failures "installed honegumi check gave ${rc}: '${out}' '${err}'\n")
  endif()
  # The GUI library is where the install rules put it (lib/honegumi/ on
  # Linux: the program's private folder, not one the dynamic linker
  # searches), and the installed program opens it from there, not from the
  # build tree.
  set(gui_library ${EXPECTED})
  list(FILTER gui_library INCLUDE REGEX "honegumi_gui")
  if(gui_library)
    if(NOT gui_library MATCHES "^lib/honegumi/libhonegumi_gui\\.so$")
      string(APPEND failures "the GUI library is installed as '${gui_library}', not lib/honegumi/libhonegumi_gui.so\n")
    endif()
    file(GLOB stray ${PREFIX}/lib/*honegumi_gui* ${PREFIX}/bin/*honegumi_gui*)
    if(stray)
      string(APPEND failures "a GUI library outside its private folder: ${stray}\n")
    endif()
    # A module opened by its path, not a library to link with: no SONAME,
    # so that nothing (ldconfig, the package's shlibs) takes it for one.
    find_program(READELF readelf)
    if(READELF AND EXISTS ${PREFIX}/${gui_library})
      execute_process(COMMAND ${READELF} -d ${PREFIX}/${gui_library}
                      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
      if(NOT rc EQUAL 0 OR out MATCHES "SONAME")
        string(APPEND failures "readelf -d ${gui_library} gave ${rc} or names a SONAME: ${out}${err}\n")
      endif()
    endif()
    set(report ${PREFIX}/../report.txt)
    file(REMOVE ${report})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=libs
                            ${PREFIX}/bin/honegumi report ${SOURCE_DIR}/examples/portal.mrm -o ${report}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT EXISTS ${report})
      string(APPEND failures "installed honegumi report gave ${rc}: '${out}' '${err}'\n")
    endif()
    string(REGEX MATCH "calling init: ([^\n]*honegumi_gui[^\n]*)" loaded "${err}")
    set(loaded "${CMAKE_MATCH_1}")
    if(loaded)
      file(REAL_PATH "${loaded}" loaded)
    endif()
    file(REAL_PATH ${PREFIX}/${gui_library} installed_gui)
    if(NOT loaded STREQUAL installed_gui)
      string(APPEND failures "installed honegumi report loaded the GUI library '${loaded}', not ${installed_gui}\n")
    endif()
    set(diagram ${PREFIX}/../diagram.svg)
    file(REMOVE ${diagram})
    execute_process(COMMAND ${PREFIX}/bin/honegumi diagram ${SOURCE_DIR}/examples/portal.mrm -o ${diagram}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT EXISTS ${diagram})
      string(APPEND failures "installed honegumi diagram gave ${rc}: '${out}' '${err}'\n")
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

# The compressed files: gzip -9n of their sources, so without a name or a
# time stamp (Debian's rule), and the same bytes again when rebuilt.
foreach(pair "share/man/man1/honegumi.1.gz=packaging/man/honegumi.1"
             "share/man/ja/man1/honegumi.1.gz=packaging/man/ja/honegumi.1"
             "share/doc/honegumi/changelog.Debian.gz=packaging/debian/changelog")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 inst)
  list(GET pair 1 src)
  if(NOT EXISTS ${PREFIX}/${inst})
    continue()
  endif()
  execute_process(COMMAND ${GZIP} -dc ${PREFIX}/${inst} OUTPUT_FILE ${PREFIX}/../unzipped RESULT_VARIABLE rc)
  file(SHA256 ${PREFIX}/../unzipped a)
  file(SHA256 ${SOURCE_DIR}/${src} b)
  if(NOT rc EQUAL 0 OR NOT a STREQUAL b)
    string(APPEND failures "${inst} is not ${src} compressed\n")
  endif()
  file(READ ${PREFIX}/${inst} head LIMIT 10 HEX)
  # Bytes 3 (flags) and 4-7 (time) of the gzip header: no name, no time.
  string(SUBSTRING "${head}" 6 10 flags_and_time)
  if(NOT flags_and_time STREQUAL "0000000000")
    string(APPEND failures "${inst} carries a file name or time stamp (gzip -9n)\n")
  endif()
endforeach()
file(REMOVE ${PREFIX}/../unzipped)

# One version everywhere: the changelog's first entry, the manual pages and
# the metainfo's latest release.
file(STRINGS ${SOURCE_DIR}/packaging/debian/changelog first LIMIT_COUNT 1)
if(NOT first MATCHES "^honegumi \\(${VERSION}-${REVISION}\\) ")
  string(APPEND failures "packaging/debian/changelog starts with '${first}', not version ${VERSION}-${REVISION}\n")
endif()
foreach(page packaging/man/honegumi.1 packaging/man/ja/honegumi.1)
  file(STRINGS ${SOURCE_DIR}/${page} th REGEX "^\\.TH ")
  if(NOT th MATCHES "\"honegumi ${VERSION}\"")
    string(APPEND failures "${page}: '${th}' does not name honegumi ${VERSION}\n")
  endif()
endforeach()
file(READ ${SOURCE_DIR}/packaging/${METAINFO} metainfo)
if(NOT metainfo MATCHES "<releases>[ \n]*<release version=\"${VERSION}\" date=\"[0-9]+-[0-9]+-[0-9]+\"")
  string(APPEND failures "${METAINFO}: the first release is not ${VERSION}\n")
endif()
foreach(needed "<screenshot type=\"default\">" "<launchable type=\"desktop-id\">honegumi.desktop</launchable>"
               "<project_license>MIT</project_license>")
  string(FIND "${metainfo}" "${needed}" at)
  if(at LESS 0)
    string(APPEND failures "${METAINFO} lacks ${needed}\n")
  endif()
endforeach()
if(APPSTREAMCLI AND EXISTS ${PREFIX}/share/metainfo/${METAINFO})
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --no-color ${PREFIX}/share/metainfo/${METAINFO}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # Pedantic notes (the P: lines) are allowed; warnings and errors are not.
  if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EWI]: ")
    string(APPEND failures "appstreamcli validate: ${out}${err}\n")
  endif()
endif()

# The manual pages as man shows them, with groff's warnings on. groff has
# no metrics for Japanese characters and says so for each one, but prints
# them; that message alone is allowed.
if(MAN)
  foreach(pair "share/man/man1/honegumi.1.gz=calc FILE \\[--json\\]"
               "share/man/ja/man1/honegumi.1.gz=単層ラーメンの支点反力と曲げモーメントを計算する")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 inst)
    list(GET pair 1 expect)
    if(NOT EXISTS ${PREFIX}/${inst})
      continue()
    endif()
    # The check lintian makes: groff's warnings on, output thrown away.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
                            ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${PREFIX}/${inst}
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    string(REGEX REPLACE "[^\n]*can't find special character[^\n]*\n?" "" err "${err}")
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
      string(APPEND failures "man --warnings -l ${inst} (${rc}): ${err}\n")
    endif()
    # The page as a reader sees it (man takes the formatting out for a pipe).
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat PAGER=cat
                            ${MAN} -l ${PREFIX}/${inst}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "${expect}" OR NOT out MATCHES "^HONEGUMI\\(1\\)")
      string(APPEND failures "man -l ${inst} (${rc}): ${err}\n${out}\n")
    endif()
  endforeach()
endif()

# The English page under LANG=C, where man writes ASCII: every word is
# there (the Japanese names in Latin letters), without a warning.
if(MAN AND EXISTS ${PREFIX}/share/man/man1/honegumi.1.gz)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANG=C MANWIDTH=80 MANPAGER=cat PAGER=cat
                          ${MAN} --warnings -l ${PREFIX}/share/man/man1/honegumi.1.gz
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "honegumi +\\(Honegumi Hayami QX\\) +computes"
     OR NOT out MATCHES "defaults +- +choki" OR NOT out MATCHES "N/mm\\^2")
    string(APPEND failures "LANG=C man -l share/man/man1/honegumi.1.gz (${rc}): ${err}\n${out}\n")
  endif()
endif()
# The Japanese page as a reader sees it: no blank after 、 and 。 (a source
# line break inside a sentence), and every bracket closed by its own kind.
if(MAN AND EXISTS ${PREFIX}/share/man/ja/man1/honegumi.1.gz)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat PAGER=cat
                          ${MAN} -l ${PREFIX}/share/man/ja/man1/honegumi.1.gz
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
  if(out MATCHES "(、|。) ")
    string(APPEND failures "the Japanese manual page has a blank after 、 or 。: ${CMAKE_MATCH_0}\n")
  endif()
  # (A CMake list cannot hold a lone "[": the square ones go by their codes.)
  string(ASCII 91 square_open)
  string(ASCII 93 square_close)
  set(opens "（" "「" "(")
  set(closes "）" "」" ")")
  foreach(i RANGE 3)
    if(i EQUAL 3)
      set(open "${square_open}")
      set(close "${square_close}")
    else()
      list(GET opens ${i} open)
      list(GET closes ${i} close)
    endif()
    string(REPLACE "${open}" "" without_open "${out}")
    string(REPLACE "${close}" "" without_close "${out}")
    string(LENGTH "${without_open}" a)
    string(LENGTH "${without_close}" b)
    if(NOT a EQUAL b)
      string(APPEND failures "the Japanese manual page's ${open} and ${close} do not pair\n")
    endif()
  endforeach()
endif()

# Every command and option the installed program's --help names is in
# both manual pages.
if(EXISTS ${PREFIX}/bin/honegumi)
  execute_process(COMMAND ${PREFIX}/bin/honegumi --help
                  RESULT_VARIABLE rc OUTPUT_VARIABLE usage ERROR_QUIET)
  string(REGEX MATCHALL "honegumi [a-z]+ FILE" commands "${usage}")
  string(REGEX MATCHALL "--[a-z]+" options "${usage}")
  list(TRANSFORM commands REPLACE "honegumi ([a-z]+) FILE" "\\1")
  list(REMOVE_DUPLICATES options)
  if(NOT rc EQUAL 0 OR NOT commands OR NOT options)
    string(APPEND failures "installed honegumi --help gave ${rc}: '${usage}'\n")
  endif()
  foreach(page packaging/man/honegumi.1 packaging/man/ja/honegumi.1)
    file(READ ${SOURCE_DIR}/${page} text)
    # the page writes a hyphen as \-
    string(REPLACE "\\-" "-" text "${text}")
    foreach(word IN LISTS commands options)
      string(FIND "${text}" "${word}" at)
      if(at EQUAL -1)
        string(APPEND failures "${page} does not name ${word}, which --help lists\n")
      endif()
    endforeach()
  endforeach()
endif()

# The copyright file: the machine-readable format, and every licence named
# in a License field has its text in a paragraph of its own.
file(STRINGS ${SOURCE_DIR}/packaging/debian/copyright lines)
list(GET lines 0 format)
if(NOT format STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
  string(APPEND failures "copyright: first line '${format}'\n")
endif()
file(READ ${SOURCE_DIR}/packaging/debian/copyright copyright)
foreach(license MIT LGPL-3 IPA-1 OFL-1.1)
  if(NOT copyright MATCHES "\nLicense: ${license}\n [^\n]+")
    string(APPEND failures "copyright: no text for ${license}\n")
  endif()
endforeach()
foreach(holder "2026 honegumi developers" "The Qt Company" "Japanese Character Information Technology Promotion"
               "Red Hat, Inc.")
  string(FIND "${copyright}" "${holder}" at)
  if(at LESS 0)
    string(APPEND failures "copyright: '${holder}' is not named\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "install into ${PREFIX}:\n${failures}")
endif()
list(LENGTH EXPECTED n)
message(STATUS "all ${n} installed files found")
