# Compiles every file under data/ into the program: the defaults a first start
# installs. The generated source defines duvo::embeddedFiles().
function(duvo_embed_data target data_dir)
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE "${data_dir}" "${data_dir}/*")
  list(SORT data_files)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded_data.cpp")
  set(abs_files "")
  foreach(f IN LISTS data_files)
    list(APPEND abs_files "${data_dir}/${f}")
  endforeach()
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DDATA_DIR=${data_dir} -DOUT=${out} "-DFILES=${data_files}"
            -P "${PROJECT_SOURCE_DIR}/cmake/GenerateEmbedded.cmake"
    DEPENDS ${abs_files} "${PROJECT_SOURCE_DIR}/cmake/GenerateEmbedded.cmake"
    COMMENT "Embedding data files"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()
