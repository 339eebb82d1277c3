# size_figure(<bytes> <unit> <digits> <result>): a size in bytes as a figure
# in a unit of so many bytes, rounded to so many digits after the point
# ("249.0" for 254,976 bytes in KiB with one digit).
function(size_figure bytes unit digits result)
    string(REPEAT 0 ${digits} zeros)
    set(scale 1${zeros})
    math(EXPR rounded "(2 * ${bytes} * ${scale} + ${unit}) / (2 * ${unit})")
    if(digits GREATER 0)
        math(EXPR whole "${rounded} / ${scale}")
        math(EXPR part "${rounded} % ${scale} + ${scale}")
        string(SUBSTRING "${part}" 1 -1 part)
        set(rounded "${whole}.${part}")
    endif()
    set(${result} "${rounded}" PARENT_SCOPE)
endfunction()
