# The build's step for the map pictures, run at every build by the rule of MapPictures.cmake:
#   cmake -DGENERATOR=<sortiva_map_pictures> -DFOLDER=<Maps> -DRECORD=<record> -DEARLIER_STAMP=<stamp>
#         -P MapPicturesStep.cmake
# It only decides whether to start the generator, which decides what becomes of each picture
# (tools/map_pictures/picture_record.h). It draws every picture when there is no record, when the generator is
# newer than the record (the generator dates a record at the start of time when it could not write every
# picture) or when a line of the record is not a picture's line (a hash of 64 lowercase hexadecimal digits,
# two blanks and the file's name, as the generator reads it), and only the rows of missing pictures when one
# named in the record is missing; otherwise it starts nothing. A symbolic link in a picture's place is not
# missing, even when it leads nowhere: the generator keeps it as the user's.
#
# A build folder of the earlier rule (which drew every picture and then touched EARLIER_STAMP) has no record:
# as in any folder without one, only a picture that holds what the generator draws is the build's own.
set(draw "")
if(NOT EXISTS "${RECORD}")
    file(REMOVE "${EARLIER_STAMP}")
    set(draw "all")
elseif("${GENERATOR}" IS_NEWER_THAN "${RECORD}")
    set(draw "all")
else()
    file(STRINGS "${RECORD}" lines)
    foreach(line IN LISTS lines)
        set(hash_length 0)
        if(line MATCHES "^([0-9a-f]+)  (.+)$")
            string(LENGTH "${CMAKE_MATCH_1}" hash_length)
        endif()
        if(NOT hash_length EQUAL 64)
            set(draw "all")
            break()
        endif()
        if(NOT EXISTS "${FOLDER}/${CMAKE_MATCH_2}" AND NOT IS_SYMLINK "${FOLDER}/${CMAKE_MATCH_2}")
            set(draw "missing")
        endif()
    endforeach()
endif()

if(draw STREQUAL "all")
    set(arguments "${FOLDER}" "${RECORD}")
elseif(draw STREQUAL "missing")
    set(arguments "${FOLDER}" "${RECORD}" --missing)
else()
    return()
endif()
message(STATUS "Drawing the map pictures (${draw}) into ${FOLDER}")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND "${GENERATOR}" ${arguments} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The map pictures could not be drawn (${result})")
endif()
