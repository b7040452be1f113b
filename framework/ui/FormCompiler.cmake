# tess_forms, which compiles the stored descriptions of a program's forms into resources linked
# into the program with the form compiler (tools/formcompiler, built for the build machine by
# cmake/HostTools.cmake).

# tess_forms(target description...) - each description (a text form file) becomes a resource
# of the target named after the form's class. Several programs of one folder may take the same forms;
# each description is compiled once.
function(tess_forms target)
  foreach(form ${ARGN})
    get_filename_component(path ${form} ABSOLUTE)
    get_filename_component(base ${form} NAME_WE)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/forms)
    set(object ${dir}/${base}.res.o)
    get_property(compiled DIRECTORY PROPERTY TESS_COMPILED_FORMS)
    if(NOT object IN_LIST compiled)
      add_custom_command(OUTPUT ${object}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${TESS_FORM_COMPILER} ${path} ${dir}/${base}.bin ${dir}/${base}.rc
        COMMAND ${CMAKE_RC_COMPILER} -O coff -i ${dir}/${base}.rc -o ${object}
        DEPENDS ${path} host_tools ${TESS_FORM_COMPILER}
        COMMENT "Compiling form ${base}"
        VERBATIM)
      set_source_files_properties(${object} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
      set_property(DIRECTORY APPEND PROPERTY TESS_COMPILED_FORMS ${object})
    endif()
    target_sources(${target} PRIVATE ${object})
  endforeach()
endfunction()
