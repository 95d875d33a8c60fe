# The WebAssembly build (emcmake cmake ... -DHONEGUMI_WEB=ON): the engine,
# the mechanics, the file layer, the report's core and the form tables, with
# the browser module's glue (src/web) as one JavaScript file with the
# WebAssembly embedded. The engine reports its errors by exceptions
# (CommandError), which emscripten only catches when every object and the
# link have them switched on.
if(NOT HONEGUMI_SOFT_X87)
  message(FATAL_ERROR "The WebAssembly build needs -DHONEGUMI_SOFT_X87=ON: its long double is not the x87 format.")
endif()
if(HONEGUMI_GUI OR HONEGUMI_TESTS)
  message(FATAL_ERROR "The WebAssembly build has no window and no tests: configure it with "
                      "-DHONEGUMI_GUI=OFF -DHONEGUMI_TESTS=OFF.")
endif()
# The flag names and the floating-point <charconv> that emscripten's C and
# C++ libraries lack, for every source as it stands.
# wasm has one rounding mode: -frounding-math has nothing to keep there.
add_compile_options(-Wno-unsupported-floating-point-opt)
add_compile_options(-fexceptions "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/web_fenv.h"
                    "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/web_charconv.h")
add_link_options(-fexceptions)
# Eigen is headers only: the host's copy serves the WebAssembly build too.
list(APPEND CMAKE_FIND_ROOT_PATH /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
