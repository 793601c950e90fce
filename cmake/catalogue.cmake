# The message catalogue: one generated source for each header of src/message, and one that gathers them.

function(add_catalogue_source name)
    set(lister ${CMAKE_SOURCE_DIR}/tools/list_messages.py)
    set(source ${CMAKE_BINARY_DIR}/catalogue/${name}.cpp)
    set(headers ${ARGN})
    list(REMOVE_ITEM headers --all)
    add_custom_command(OUTPUT ${source} DEPENDS ${lister} ${headers}
        COMMAND Python3::Interpreter -B ${lister} ${source} ${ARGN})
    target_sources(message PRIVATE ${source})
endfunction()

file(GLOB message_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/message/*.h)
foreach(header ${message_headers})
    cmake_path(GET header STEM name)
    add_catalogue_source(${name} ${header})
endforeach()
add_catalogue_source(all --all ${message_headers})
