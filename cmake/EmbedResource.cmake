# embed_resource(<target> <file> <symbol>)
# Compiles <file> into <target> as `extern const std::string_view <symbol>` in namespace sortiva::resources.
function(embed_resource target file symbol)
    get_filename_component(abs ${file} ABSOLUTE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_${symbol}.cpp)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${abs} -DOUTPUT=${out} -DSYMBOL=${symbol}
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedResourceScript.cmake
        DEPENDS ${abs} ${PROJECT_SOURCE_DIR}/cmake/EmbedResourceScript.cmake
        COMMENT "Embedding ${file}")
    target_sources(${target} PRIVATE ${out})
endfunction()
