# Groundloom's modules: Qt plugins in shared objects of their own (the 3D
# view's, the geodata's), which the programs load when what they hold is
# first used (src/common/module_file.*). Installed in a folder of
# Groundloom's own among the libraries; beside the programs in a build tree.
include(GNUInstallDirs)
set(GROUNDLOOM_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/groundloom)

# groundloom_add_module(TARGET FILE NAME PLUGIN SOURCE JSON FILE.json.in
#                       LIBS ... LOADERS ...):
# the module FILE NAME (groundloom-<name>.so) built from the plugin's
# source and the libraries it links, and the definition that tells each
# loader library of LOADERS where the installed program finds it (the
# path from the programs' folder) and the version both are built at. The
# module holds its own copy of what it needs of its libraries and shows
# none of their names; its metadata (JSON, configured) names the version.
# With the tests, TARGET_built_in is the same plugin as a static one for
# test programs (Q_IMPORT_PLUGIN), so that they reach its windows' insides.
function(groundloom_add_module target)
  cmake_parse_arguments(M "" "FILE;PLUGIN;JSON;DEFINE" "LIBS;LOADERS" ${ARGN})
  set(json_dir ${PROJECT_BINARY_DIR}/${target}_meta)
  get_filename_component(json_name ${M_JSON} NAME_WLE)
  configure_file(${M_JSON} ${json_dir}/${json_name} @ONLY)
  add_library(${target} MODULE ${M_PLUGIN})
  target_include_directories(${target} PRIVATE ${json_dir})
  target_link_libraries(${target} PRIVATE ${M_LIBS})
  target_link_options(${target} PRIVATE LINKER:--exclude-libs,ALL)
  if(NOT GROUNDLOOM_SANITIZE)
    # Every symbol it needs is its own or a library's it names (the
    # sanitizers' run time comes from the program instead).
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()
  get_filename_component(output ${M_FILE} NAME_WLE)
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${output}
                                             LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  groundloom_widget_library(${target})
  install(TARGETS ${target} LIBRARY DESTINATION ${GROUNDLOOM_MODULEDIR})

  file(RELATIVE_PATH from_bindir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/groundloom/${M_FILE})
  foreach(loader ${M_LOADERS})
    target_compile_definitions(${loader} PRIVATE ${M_DEFINE}="${from_bindir}" GROUNDLOOM_VERSION="${PROJECT_VERSION}")
  endforeach()

  if(GROUNDLOOM_BUILD_TESTS)
    add_library(${target}_built_in STATIC ${M_PLUGIN})
    target_compile_definitions(${target}_built_in PRIVATE QT_STATICPLUGIN)
    target_include_directories(${target}_built_in PRIVATE ${json_dir})
    target_link_libraries(${target}_built_in PUBLIC ${M_LIBS})
    groundloom_widget_library(${target}_built_in)
  endif()
endfunction()
