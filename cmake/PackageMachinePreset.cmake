# Runs inside cpack after the install into the staging folder: the package,
# unlike an install into any prefix, may own a file under /etc.
file(COPY "${CPACK_PAGORA_MACHINE_PRESET}" DESTINATION "${CPACK_TEMPORARY_DIRECTORY}/etc/xdg/pagora")
