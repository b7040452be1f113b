# cmake -DTEMPLATE=<form description> -DTHEME=<theme file> -DOUTPUT=<form description> -P EmbedTheme.cmake
# Writes the form description with the theme file's bytes where it says @THEME_STREAM@ (the bytes
# after their length, as the theme component stores its theme) and @THEME_DATA@ (the bytes alone,
# as an item of a theme store keeps them), each as the hexadecimal lines of stored binary data.
foreach(name TEMPLATE THEME OUTPUT)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "EmbedTheme.cmake needs -D${name}=...")
  endif()
endforeach()

file(SIZE ${THEME} size)
if(size EQUAL 0)
  message(FATAL_ERROR "the theme file ${THEME} is empty")
endif()
file(READ ${THEME} bytes HEX)
string(TOUPPER "${bytes}" bytes)

# The length as four bytes, least significant first.
set(length "")
set(rest ${size})
foreach(i RANGE 3)
  math(EXPR byte "${rest} % 256")
  math(EXPR rest "${rest} / 256")
  math(EXPR high "${byte} / 16")
  math(EXPR low "${byte} % 16")
  string(SUBSTRING "0123456789ABCDEF" ${high} 1 h)
  string(SUBSTRING "0123456789ABCDEF" ${low} 1 l)
  string(APPEND length "${h}${l}")
endforeach()

function(as_lines hex out)
  string(REGEX REPLACE "([0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F])"
         "\\1\n      " lines "${hex}")
  string(STRIP "${lines}" lines)
  set(${out} "{\n      ${lines}}" PARENT_SCOPE)
endfunction()

as_lines("${length}${bytes}" THEME_STREAM)
as_lines("${bytes}" THEME_DATA)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
