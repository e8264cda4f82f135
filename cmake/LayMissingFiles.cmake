# Copies the files of FROM into the folder TO where TO has no file of that name, so that a file the user
# changed in the program folder is kept.
#   cmake -DFROM=<folder> -DTO=<folder> -P LayMissingFiles.cmake
file(MAKE_DIRECTORY "${TO}")
file(GLOB files LIST_DIRECTORIES false "${FROM}/*")
foreach(file IN LISTS files)
    get_filename_component(name "${file}" NAME)
    if(NOT EXISTS "${TO}/${name}")
        file(COPY "${file}" DESTINATION "${TO}")
    endif()
endforeach()
