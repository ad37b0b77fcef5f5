# The resources of a Windows program: its icon (app/icons/kestrin.ico), the version 1.10 in its
# file properties, and a manifest (run as invoker, Windows 7 to 11, aware of each monitor's DPI),
# from the templates in cmake/windows/.
#   kestrin_windows_resources(TARGET DESCRIPTION)
function(kestrin_windows_resources target description)
  set(KESTRIN_RC_NAME ${target})
  set(KESTRIN_RC_DESCRIPTION ${description})
  set(KESTRIN_ICON ${PROJECT_SOURCE_DIR}/app/icons/kestrin.ico)
  set(KESTRIN_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  set(templates ${PROJECT_SOURCE_DIR}/cmake/windows)
  configure_file(${templates}/Program.manifest.in ${KESTRIN_MANIFEST} @ONLY)
  configure_file(${templates}/Program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}.rc PROPERTIES
                              OBJECT_DEPENDS "${KESTRIN_ICON};${KESTRIN_MANIFEST}")
endfunction()
