# sortiva_map_pictures_rule(<target> <generator> <folder>): the target <target>, built with everything, draws
# the map pictures into <folder> with the executable target <generator> (tools/map_pictures).
function(sortiva_map_pictures_rule target generator folder)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/map_pictures.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:${generator}> ${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${generator}
        COMMENT "Drawing the map pictures of the program folder"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${stamp})
endfunction()
