# The project's warning set, applied to every target we own. (-Wnull-dereference is left
# out: at -O2 it reports paths the code never takes, through every handle dereference.)
function(bistro_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
  if(BISTRO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
