# Geodata: a scenery's georeference and the import of real places (GDAL,
# OGR and PROJ), widget-free in gl_geo; the import into the documents an
# editor holds in gl_geo_scenery; the dialogs in gl_geo_window, which the
# editor opens from its File menu.
find_package(GDAL REQUIRED)

# What the programs know of the geodata without GDAL: the interface of the
# geodata's module and its loading, and where a scenery's world file lies
# (src/geo/module). The module itself, groundloom-geo.so, is built below.
add_library(gl_geo_module STATIC
  src/geo/module/geo_loader.cpp
  src/geo/module/world_files.cpp
)
target_include_directories(gl_geo_module PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_geo_module PUBLIC gl_map_palette gl_common Qt6::Core)

add_library(gl_geo STATIC
  src/geo/gdal_session.cpp
  src/geo/vsi_memory.cpp
  src/geo/small_file.cpp
  src/geo/georeference.cpp
  src/geo/georeference_files.cpp
  src/geo/cielab.cpp
  src/geo/scenery_stock.cpp
  src/geo/import_mapping.cpp
  src/geo/geo_source.cpp
  src/geo/memory_raster.cpp
  src/geo/ground_burner.cpp
  src/geo/line_cells.cpp
  src/geo/road_layer.cpp
  src/geo/vector_reader.cpp
  src/geo/raster_reader.cpp
  src/geo/import_record.cpp
  src/geo/import_rules.cpp
  src/geo/geo_import.cpp
  src/geo/import_apply.cpp
  src/geo/import_preview.cpp
  src/geo/import_overview.cpp
  src/geo/mapping_table.cpp
  src/geo/import_session.cpp
  src/geo/georeference_form.cpp
)
target_include_directories(gl_geo PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_geo PUBLIC gl_map_file gl_map_palette gl_terrain gl_tile_palette gl_tile_draw gl_texture gl_merge gl_rules gl_common
                             gl_geo_module GDAL::GDAL Qt6::Core Qt6::Gui)

# The import into a scenery's open documents: read from their cells,
# applied through their journals.
add_library(gl_geo_scenery STATIC src/geo/scenery_import.cpp)
target_link_libraries(gl_geo_scenery PUBLIC gl_geo gl_document)

groundloom_add_test(test_geo
  SOURCES
    tests/geo/georeference_test.cpp
    tests/geo/import_mapping_test.cpp
    tests/geo/geo_import_test.cpp
    tests/geo/rasterize_accuracy_test.cpp
    tests/geo/line_cells_test.cpp
    tests/geo/scenery_import_test.cpp
  LIBS gl_geo gl_geo_scenery gl_rules_scenery)
if(TARGET test_geo)
  find_program(GDALINFO_PROGRAM gdalinfo)
  find_program(GDAL_RASTERIZE_PROGRAM gdal_rasterize)
  target_compile_definitions(test_geo PRIVATE
    GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    GDALINFO_PROGRAM="${GDALINFO_PROGRAM}"
    GDAL_RASTERIZE_PROGRAM="${GDAL_RASTERIZE_PROGRAM}")
endif()

# The dialogs: thin views of the sessions and forms above.
add_library(gl_geo_window STATIC
  src/geo/window/bounds_overview.cpp
  src/geo/window/import_dialog.cpp
  src/geo/window/georeference_dialog.cpp
)
target_link_libraries(gl_geo_window PUBLIC gl_geo gl_ui Qt6::Widgets)
groundloom_widget_library(gl_geo_window)

groundloom_add_test(test_geo_window
  SOURCES
    tests/geo/window/import_dialog_test.cpp
    tests/geo/window/georeference_dialog_test.cpp
  LIBS gl_geo_window)
if(TARGET test_geo_window)
  target_compile_definitions(test_geo_window PRIVATE GROUNDLOOM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()

# The module, groundloom-geo.so (cmake/modules.cmake), beside the 3D
# view's: everything that links GDAL and PROJ (the import and the
# georeference, their dialogs, the command line's import). Test programs
# link groundloom_geo_built_in.
groundloom_add_module(groundloom_geo FILE groundloom-geo.so PLUGIN src/geo/window/geo_plugin.cpp
                      JSON src/geo/window/geo_module.json.in LIBS gl_geo_window gl_geo_scenery gl_cli_import
                      DEFINE GROUNDLOOM_INSTALLED_GEO_MODULE LOADERS gl_geo_module)
