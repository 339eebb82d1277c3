# Writes a form description with every {Name} replaced by the text of that
# name in Texts.h, so that the form resource carries its captions while each
# text is still written only once. Texts.h is UTF-8; the description is
# written in code page 932, as the compiler writes the program's literals,
# with iconv, or on Windows without it with PowerShell's own code page.
# Usage: cmake -DTEXTS=Texts.h -DINPUT=Unit1.form -DOUTPUT=out.form [-DICONV=iconv] -P FormResource.cmake

file(READ "${TEXTS}" texts)
file(READ "${INPUT}" form)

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
        if(piece MATCHES "\\\\")
            message(FATAL_ERROR "FormResource: ${name} holds an escape; write the text itself")
        endif()
        string(APPEND value "${piece}")
    endforeach()
    string(REPLACE "${reference}" "${value}" form "${form}")
endforeach()

set(utf8 "${OUTPUT}.utf8")
file(WRITE "${utf8}" "${form}")
if(ICONV)
    execute_process(COMMAND "${ICONV}" -f UTF-8 -t CP932 "${utf8}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
else()
    # .NET's code page 932, refusing a character it cannot write.
    execute_process(COMMAND powershell -NoProfile -Command
                            "$e = [Text.Encoding]::GetEncoding(932, [Text.EncoderFallback]::ExceptionFallback, [Text.DecoderFallback]::ExceptionFallback); [IO.File]::WriteAllBytes('${OUTPUT}', $e.GetBytes([IO.File]::ReadAllText('${utf8}', [Text.Encoding]::UTF8)))"
                    RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "FormResource: ${INPUT} with its texts cannot be written in code page 932 (${status})")
endif()
file(REMOVE "${utf8}")
