# The main form's resource: src/ui/Unit1.form with the program's texts put in
# (by FormResource.cmake, in code page 932), made once in the build tree for
# every target that embeds it. Its rule lives here, beside the function that uses it, so that a
# target may embed the form from any folder, whatever order they are added in.
set(velta_form_resource_dir ${CMAKE_BINARY_DIR}/form-resource)
set(velta_form_resource ${velta_form_resource_dir}/Unit1.form)
set(velta_program_texts ${PROJECT_SOURCE_DIR}/src/Texts.h)
# The converter of the texts to code page 932; without it (on Windows),
# FormResource.cmake asks PowerShell.
find_program(VELTA_ICONV iconv)
add_custom_command(OUTPUT ${velta_form_resource}
    COMMAND ${CMAKE_COMMAND} -DTEXTS=${velta_program_texts} -DINPUT=${PROJECT_SOURCE_DIR}/src/ui/Unit1.form
            -DOUTPUT=${velta_form_resource} -DICONV=${VELTA_ICONV} -P ${PROJECT_SOURCE_DIR}/cmake/FormResource.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/src/ui/Unit1.form ${velta_program_texts} ${PROJECT_SOURCE_DIR}/cmake/FormResource.cmake
    VERBATIM)
add_custom_target(velta_form_resource DEPENDS ${velta_form_resource})

# velta_use_form_resource(<target> <rc-file>): builds the resource script
# rc-file, which embeds the main form's resource by its file name, into the
# target.
function(velta_use_form_resource target script)
    target_sources(${target} PRIVATE ${script})
    target_include_directories(${target} PRIVATE ${velta_form_resource_dir})
    set_property(SOURCE ${script} APPEND PROPERTY OBJECT_DEPENDS ${velta_form_resource})
    add_dependencies(${target} velta_form_resource)
endfunction()
