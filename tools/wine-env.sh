# Sourced after setting velta_build to a Win32 build tree: the environment
# of Wine for that tree (its own prefix, a Japanese locale, quiet logs).
export WINEPREFIX="${VELTA_WINE_PREFIX:-$velta_build/wine/prefix}"
export WINEARCH=win32
# VELTA_WINEDEBUG asks for Wine's traces, e.g. +pid,+timestamp,+clipboard.
export WINEDEBUG=${VELTA_WINEDEBUG:--all}
# Overrides that a test sets in its environment come after the tree's own.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
export LOCPATH="$velta_build/wine/locale"
export LANG=ja_JP.UTF-8
unset LC_ALL
