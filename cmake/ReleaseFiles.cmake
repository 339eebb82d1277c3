# The files of the release zip, in the zip's order, each from the Win32 build
# folder. The package step packs them; a test of the release reads them here.
set(VELTA_RELEASE_FILES velta.exe velta.txt LICENSE)
