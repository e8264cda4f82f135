# The build's step for the map pictures, run at every build by the rule of MapPictures.cmake:
#   cmake -DGENERATOR=<sortiva_map_pictures> -DCHECKER=<sortiva_map_pictures_check> -DFOLDER=<Maps>
#         -DRECORD=<record> -DRECORD_SEAL=<the record's SHA-256> -DEARLIER_STAMP=<stamp> -P MapPicturesStep.cmake
# It only starts the generator when the checker (tools/map_pictures/check.cpp) finds something to draw:
# every picture ("all": no record, a record older than the generator or other than the one the generator
# last wrote whole, as RECORD_SEAL shows) or the rows of the missing ones ("missing"). The generator decides
# what becomes of each picture (tools/map_pictures/picture_record.h) and writes the record and its seal.
# Neither this step nor those programs opens anything in a way that can wait, as a named pipe in place of a
# file would make the build wait for ever: this step reads no file at all.
#
# A build folder of the earlier rule (which drew every picture and then touched EARLIER_STAMP) has no record:
# as in any folder without one, only a picture that holds what the generator draws is the build's own.
if(NOT EXISTS "${RECORD}")
    file(REMOVE "${EARLIER_STAMP}")
endif()
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND "${CHECKER}" "${GENERATOR}" "${FOLDER}" "${RECORD}" "${RECORD_SEAL}"
                OUTPUT_VARIABLE draw RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
    message(FATAL_ERROR "The map pictures could not be looked over (${checked})")
endif()
if(draw STREQUAL "all")
    set(arguments "${FOLDER}" "${RECORD}" "${RECORD_SEAL}")
elseif(draw STREQUAL "missing")
    set(arguments "${FOLDER}" "${RECORD}" "${RECORD_SEAL}" --missing)
else()
    return()
endif()
message(STATUS "Drawing the map pictures (${draw}) into ${FOLDER}")
execute_process(COMMAND "${GENERATOR}" ${arguments} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The map pictures could not be drawn and recorded (${result})")
endif()
