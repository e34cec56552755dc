# Documents: what an open file is beneath the windows that show it, without
# widgets. A map document (the cells, their journal, the file, its lock,
# watch and recovery), a tile document (the tile editor's model and its
# file), the file kept safe the same way for every document.
add_library(gl_document STATIC
  src/document/document.cpp
  src/document/document_file.cpp
  src/document/map_document.cpp
  src/document/tile_document.cpp
  src/document/scenery.cpp
  src/document/mark_layers.cpp
)
target_include_directories(gl_document PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gl_document PUBLIC gl_map_file gl_map_model gl_map_palette gl_texture gl_tile_file gl_tile_edit_model gl_recovery gl_merge gl_rules gl_common Qt6::Core Qt6::Gui)

groundloom_add_test(test_document
  SOURCES tests/document/map_document_test.cpp tests/document/tile_document_test.cpp tests/document/scenery_test.cpp
    tests/document/mark_layers_test.cpp
  LIBS gl_document)
