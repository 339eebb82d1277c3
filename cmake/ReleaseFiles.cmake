# The release, written once: its files, in the zip's order, each from the
# Win32 build folder; the zip's name; each entry's permissions and date.
# The package step (PackageZip.cmake) packs them and its check
# (CheckPackage.cmake) reads them here. The texts end in .txt and their lines
# in CR LF, so that a double-click opens them in Notepad as they are meant;
# LICENSE.txt is the repository's LICENSE so written.
set(VELTA_RELEASE_LICENSE LICENSE.txt)
set(VELTA_RELEASE_FILES velta.exe velta.txt ${VELTA_RELEASE_LICENSE})

# The release zip's file name for a version.
function(velta_release_zip_name version result)
    set(${result} velta-${version}-win32.zip PARENT_SCOPE)
endfunction()

# The permissions of a file in the zip: programs executable, the rest not.
function(velta_release_file_permissions name result)
    set(permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    if(name MATCHES "\\.exe$")
        list(APPEND permissions OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
    endif()
    set(${result} ${permissions} PARENT_SCOPE)
endfunction()

# The date of every entry, in seconds since 1970: SOURCE_DATE_EPOCH when
# set, else the date of the commit checked out in the source directory.
function(velta_release_epoch source result)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(epoch $ENV{SOURCE_DATE_EPOCH})
    else()
        execute_process(COMMAND git log -1 --format=%ct
                        WORKING_DIRECTORY ${source}
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE status)
        if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
            message(FATAL_ERROR "no commit date in ${source}: set SOURCE_DATE_EPOCH")
        endif()
    endif()
    set(${result} ${epoch} PARENT_SCOPE)
endfunction()
