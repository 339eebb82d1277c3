# Writes a form description with every {Name} replaced by the bytes of the
# text of that name in Texts.h, so that the form resource carries its
# captions while each text is still written only once.
# Usage: cmake -DTEXTS=Texts.h -DINPUT=Unit1.form -DOUTPUT=out.form -P FormResource.cmake

file(READ "${TEXTS}" texts)
file(READ "${INPUT}" form)

# The bytes of one C string literal's contents: \xHH escapes and plain characters.
function(decode_literal literal result)
    set(bytes "")
    while(NOT literal STREQUAL "")
        if(literal MATCHES "^\\\\x([0-9A-Fa-f][0-9A-Fa-f])(.*)$")
            math(EXPR code "0x${CMAKE_MATCH_1}")
            string(ASCII ${code} byte)
            string(APPEND bytes "${byte}")
            set(literal "${CMAKE_MATCH_2}")
        elseif(literal MATCHES "^\\\\")
            message(FATAL_ERROR "FormResource: unsupported escape in ${literal}")
        else()
            string(SUBSTRING "${literal}" 0 1 byte)
            string(SUBSTRING "${literal}" 1 -1 literal)
            string(APPEND bytes "${byte}")
        endif()
    endwhile()
    set(${result} "${bytes}" PARENT_SCOPE)
endfunction()

string(REGEX MATCHALL "{[A-Za-z0-9_]+}" references "${form}")
list(REMOVE_DUPLICATES references)
foreach(reference IN LISTS references)
    string(REGEX REPLACE "[{}]" "" name "${reference}")
    if(NOT texts MATCHES "constexpr char ${name}\\[\\] =([^;]*);")
        message(FATAL_ERROR "FormResource: no text ${name} in ${TEXTS}")
    endif()
    set(definition "${CMAKE_MATCH_1}")
    # Drop the comments between the pieces of a literal split over lines.
    string(REGEX REPLACE "//[^\n]*" "" definition "${definition}")
    string(REGEX MATCHALL "\"[^\"]*\"" pieces "${definition}")
    set(value "")
    foreach(piece IN LISTS pieces)
        string(REGEX REPLACE "^\"(.*)\"$" "\\1" piece "${piece}")
        decode_literal("${piece}" bytes)
        string(APPEND value "${bytes}")
    endforeach()
    string(REPLACE "${reference}" "${value}" form "${form}")
endforeach()

file(WRITE "${OUTPUT}" "${form}")
