# Flags shared by every target of the project.
add_library(pagora_flags INTERFACE)
target_compile_options(pagora_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
target_compile_definitions(pagora_flags INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_USE_QSTRINGBUILDER
  QT_DISABLE_DEPRECATED_BEFORE=0x060400
  PAGORA_VERSION="${PROJECT_VERSION}")
# A library the program never calls is not loaded at its start.
target_link_options(pagora_flags INTERFACE -Wl,--as-needed)
if(PAGORA_WERROR)
  target_compile_options(pagora_flags INTERFACE -Werror)
endif()
# Any report stops the program, so a test that meets undefined behaviour fails
# instead of printing a line nobody reads; "undefined" leaves out a float that
# does not fit the integer it is converted to, which we want caught as well.
if(PAGORA_SANITIZE)
  set(PAGORA_SANITIZERS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(pagora_flags INTERFACE ${PAGORA_SANITIZERS} -fno-omit-frame-pointer)
  target_link_options(pagora_flags INTERFACE ${PAGORA_SANITIZERS})
endif()
# libFuzzer targets (fuzz/): clang only; the code they reach is instrumented
# for coverage and checked by both sanitizers.
if(PAGORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PAGORA_FUZZ needs clang (CXX=clang++)")
  endif()
  target_compile_options(pagora_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(pagora_flags INTERFACE -fsanitize=address,undefined)
endif()
# The libraries the programs and the groupware client load (the add-in, the
# print module) must resolve every symbol when they are linked - except under
# clang's sanitizers, whose runtime only the executable carries.
set(PAGORA_MODULE_LINK_CHECK -Wl,--no-undefined)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND (PAGORA_SANITIZE OR PAGORA_FUZZ))
  set(PAGORA_MODULE_LINK_CHECK "")
endif()
