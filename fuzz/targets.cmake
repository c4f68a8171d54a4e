# The fuzz targets' functions as one static library, for the fuzz tree (fuzz/CMakeLists.txt) and
# for the replay of kept inputs with the normal compilers (tests/fuzz_regressions/).
# vantrel_add_fuzz_targets(NAME) makes library NAME with every target the build can hold: the
# Windows build has no PNG, so it leaves out the PNG reader's target and does not define
# VANTREL_FUZZ_PNG.
function(vantrel_add_fuzz_targets name)
  set(dir ${PROJECT_SOURCE_DIR}/fuzz)
  add_library(${name} STATIC
    ${dir}/fuzz_check.cpp ${dir}/fuzz_input.cpp ${dir}/painted_deal.cpp
    ${dir}/bmp_reader_target.cpp ${dir}/row_reader_target.cpp ${dir}/tracker_steps_target.cpp
    ${dir}/label_file_target.cpp)
  target_link_libraries(${name} PUBLIC
    vantrel_still_shell vantrel_simulator vantrel_program_pictures vantrel_table_pictures
    vantrel_learning vantrel_recognition vantrel_capture vantrel_graphics)
  if(NOT WIN32)
    target_sources(${name} PRIVATE ${dir}/png_reader_target.cpp)
    target_link_libraries(${name} PUBLIC vantrel_image_files)
    target_compile_definitions(${name} PUBLIC VANTREL_FUZZ_PNG)
  endif()
endfunction()

# vantrel_add_corpus_maker(NAME TARGETS) makes program NAME, the corpus maker (make_corpus.cpp),
# on the target library TARGETS: natively only, since it writes PNGs through libpng.
function(vantrel_add_corpus_maker name targets)
  find_package(PNG REQUIRED)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/fuzz/make_corpus.cpp)
  target_link_libraries(${name} PRIVATE ${targets} PNG::PNG)
endfunction()
