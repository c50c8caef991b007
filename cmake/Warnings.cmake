# The project's warning set, applied to every target we own.
function(bistro_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)
  if(BISTRO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
