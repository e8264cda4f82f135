# The build's step for the map pictures, run at every build by the rule of MapPictures.cmake:
#   cmake -DGENERATOR=<sortiva_map_pictures> -DFOLDER=<Maps> -DRECORD=<record>
#         -DRECORD_SEAL=<the record's SHA-256> -DEARLIER_STAMP=<stamp> -P MapPicturesStep.cmake
# It only decides whether to start the generator, which decides what becomes of each picture
# (tools/map_pictures/picture_record.h). It draws every picture when there is no record, when the generator is
# newer than the record (the generator dates a record at the start of time when it could not write every
# picture) or when the record is not the one that the generator last wrote whole: the step keeps the
# SHA-256 of that record in RECORD_SEAL, so that a record damaged, cut short or emptied since, which may no
# longer name every picture, does not hide a missing one. Otherwise it draws only the rows of missing
# pictures when one that the record names is missing, and else starts nothing. A symbolic link, a folder or
# a named pipe in a picture's place is not missing, even a link that leads nowhere: the generator keeps it
# as the user's.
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
    file(SHA256 "${RECORD}" record_hash)
    set(seal "")
    if(EXISTS "${RECORD_SEAL}")
        file(STRINGS "${RECORD_SEAL}" seal LIMIT_COUNT 1)
    endif()
    if(NOT record_hash STREQUAL seal)
        set(draw "all")
    else()
        file(STRINGS "${RECORD}" lines)
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[0-9a-f]+  " "" name "${line}")
            if(NOT EXISTS "${FOLDER}/${name}" AND NOT IS_SYMLINK "${FOLDER}/${name}")
                set(draw "missing")
                break()
            endif()
        endforeach()
    endif()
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
# A record left by a generator that failed is never taken as whole.
file(REMOVE "${RECORD_SEAL}")
execute_process(COMMAND "${GENERATOR}" ${arguments} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The map pictures could not be drawn (${result})")
endif()
file(SHA256 "${RECORD}" record_hash)
file(WRITE "${RECORD_SEAL}" "${record_hash}\n")
