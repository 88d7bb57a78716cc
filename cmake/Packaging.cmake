# A Debian package of the install tree: "cpack -G DEB" in the build folder.
# Dependencies come from dpkg-shlibdeps, so they follow the libraries the
# programs were really linked against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pagora)
set(CPACK_PACKAGE_VENDOR Velmar)
set(CPACK_PACKAGE_CONTACT "Velmar <pagora@velmar.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows need a platform plugin, which the Qt libraries only recommend;
# the keyring's library and libcurl are loaded at run time, so dpkg-shlibdeps
# cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libsecret-1-0, libcurl4")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Desktop SMS client that sends through an e-mail gateway\n Pagora sends short text messages as e-mails to the mailbox of an SMS\n gateway, through SMTP, Exchange Web Services or Gmail.")
# The per-machine settings the package presets (the program's data folder),
# kept by dpkg as a configuration file that administrators may change.
set(CPACK_PAGORA_MACHINE_PRESET ${PROJECT_SOURCE_DIR}/desktop/HKEY_LOCAL_MACHINE.reg)
set(PAGORA_PACKAGE_CONFFILES ${PROJECT_BINARY_DIR}/package/conffiles)
file(WRITE ${PAGORA_PACKAGE_CONFFILES} "/etc/xdg/pagora/HKEY_LOCAL_MACHINE.reg\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PAGORA_PACKAGE_CONFFILES})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageMachinePreset.cmake)
include(CPack)
