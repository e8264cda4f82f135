# The build's step for the map pictures, run at every build by the rule of MapPictures.cmake:
#   cmake -DGENERATOR=<sortiva_map_pictures> -DFOLDER=<Maps> -DRECORD=<record> -DEARLIER_STAMP=<stamp>
#         -P MapPicturesStep.cmake
# It draws every picture when there is no record yet or the generator is newer than the record, and only
# the rows of missing pictures when one named in the record is missing; otherwise it starts nothing. The
# generator writes a picture only where the folder has none or holds what the record says the build drew,
# so a picture that the user put in place of one is kept, whatever its time stamp.
#
# A build folder of the earlier rule (which drew every picture and then touched EARLIER_STAMP) has no
# record: its pictures not newer than the stamp are taken into the record as the build's own, and those
# newer as the user's.
set(draw "")
if(NOT EXISTS "${RECORD}" AND EXISTS "${EARLIER_STAMP}")
    set(lines "")
    file(GLOB pictures LIST_DIRECTORIES false "${FOLDER}/*.jpg")
    foreach(picture IN LISTS pictures)
        if("${EARLIER_STAMP}" IS_NEWER_THAN "${picture}")
            file(SHA256 "${picture}" hash)
            get_filename_component(name "${picture}" NAME)
            string(APPEND lines "${hash}  ${name}\n")
        endif()
    endforeach()
    file(WRITE "${RECORD}" "${lines}")
    file(REMOVE "${EARLIER_STAMP}")
    set(draw "all")
elseif(NOT EXISTS "${RECORD}" OR "${GENERATOR}" IS_NEWER_THAN "${RECORD}")
    set(draw "all")
else()
    file(STRINGS "${RECORD}" lines)
    foreach(line IN LISTS lines)
        string(SUBSTRING "${line}" 66 -1 name)
        if(NOT EXISTS "${FOLDER}/${name}")
            set(draw "missing")
            break()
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
