# sortiva_map_pictures_rule(<target> <generator> <checker> <folder>): the target <target>, built with
# everything, keeps the map pictures of <folder> drawn by the executable target <generator>
# (tools/map_pictures), through MapPicturesStep.cmake at every build, which asks the executable target
# <checker> what there is to draw: a picture that is missing is drawn again, and all are drawn anew when the
# generator is newer than its record, but a picture that the user put in the place of one is kept.
# The record of what the build drew is map_pictures.record in the calling folder's build folder, and
# map_pictures.record.sha256 beside it the SHA-256 of the record as the generator last wrote it whole.
set(SORTIVA_MAP_PICTURES_STEP ${CMAKE_CURRENT_LIST_DIR}/MapPicturesStep.cmake)

function(sortiva_map_pictures_rule target generator checker folder)
    add_custom_target(${target} ALL
        COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:${generator}> -DCHECKER=$<TARGET_FILE:${checker}>
                -DFOLDER=${folder}
                -DRECORD=${CMAKE_CURRENT_BINARY_DIR}/map_pictures.record
                -DRECORD_SEAL=${CMAKE_CURRENT_BINARY_DIR}/map_pictures.record.sha256
                -DEARLIER_STAMP=${CMAKE_CURRENT_BINARY_DIR}/map_pictures.stamp
                -P ${SORTIVA_MAP_PICTURES_STEP}
        COMMENT "Looking over the map pictures of the program folder"
        VERBATIM)
    foreach(program IN ITEMS ${generator} ${checker})
        get_target_property(imported ${program} IMPORTED)
        if(NOT imported)
            add_dependencies(${target} ${program})
        endif()
    endforeach()
endfunction()
