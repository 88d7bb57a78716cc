# SQLite and pugixml are linked into the programs when Debian's archives of
# them are installed (libsqlite3-dev, libpugixml-dev ship both): as shared
# libraries they cost every start more in loading and symbol binding than
# their code does: about 1 ms of the window's first paint and 5% of a
# one-mail `pagora-cli send`, as measured with scripts/bench. A fix to
# Debian's SQLite reaches the programs with their next build. Off, or without
# the archives, the shared libraries are linked as before.
option(PAGORA_STATIC_SQLITE_PUGIXML "Link SQLite and pugixml statically when their archives are installed" ON)

add_library(pagora_sqlite INTERFACE)
add_library(pagora_pugixml INTERFACE)

set(_pagora_sqlite_archive "")
if(PAGORA_STATIC_SQLITE_PUGIXML)
  find_library(PAGORA_SQLITE_ARCHIVE NAMES libsqlite3.a)
  set(_pagora_sqlite_archive ${PAGORA_SQLITE_ARCHIVE})
endif()
if(_pagora_sqlite_archive)
  find_package(Threads REQUIRED)
  target_include_directories(pagora_sqlite INTERFACE ${SQLite3_INCLUDE_DIRS})
  target_link_libraries(pagora_sqlite INTERFACE ${_pagora_sqlite_archive} Threads::Threads ${CMAKE_DL_LIBS} m)
  message(STATUS "SQLite: linked statically (${_pagora_sqlite_archive})")
else()
  target_link_libraries(pagora_sqlite INTERFACE SQLite::SQLite3)
endif()

if(PAGORA_STATIC_SQLITE_PUGIXML AND TARGET pugixml::static)
  get_target_property(_pagora_pugixml_archive pugixml::static LOCATION)
endif()
if(PAGORA_STATIC_SQLITE_PUGIXML AND TARGET pugixml::static AND EXISTS "${_pagora_pugixml_archive}")
  target_link_libraries(pagora_pugixml INTERFACE pugixml::static)
  message(STATUS "pugixml: linked statically (${_pagora_pugixml_archive})")
else()
  target_link_libraries(pagora_pugixml INTERFACE pugixml::pugixml)
endif()
