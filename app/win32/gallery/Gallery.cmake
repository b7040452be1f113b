# The gallery of the program's windows in each theme: a program that opens every window a user
# meets, as the program does, and pictures it; with the probe theme it also checks what the theme
# drew at known places. The test run makes it for three themes, scripts/gallery without the tests.
set(gallery_dir ${CMAKE_CURRENT_SOURCE_DIR}/win32/gallery)
add_executable(app_theme_gallery ${gallery_dir}/ProgramGallery.cpp ${gallery_dir}/WindowCamera.cpp
               ${gallery_dir}/ProbeSpots.cpp ${gallery_dir}/GalleryIndex.cpp ${version_object})
tess_unity_skips(app_theme_gallery)
target_link_libraries(app_theme_gallery PRIVATE tess_app tess_theme_testkit tess_ui_testkit)
tess_forms(app_theme_gallery ${app_forms})
tess_editor_resources(app_theme_gallery)
tess_windows_manifest(app_theme_gallery)
add_dependencies(app_theme_gallery themes)
foreach(theme product variant probe)
  set(check)
  if(theme STREQUAL "probe")
    set(check --check)
  endif()
  add_test(NAME win64.app_theme_gallery_${theme}
           COMMAND app_theme_gallery Z:${TESS_THEMES_DIR}/${theme}.skn Z:${CMAKE_BINARY_DIR}/gallery/${theme} ${check})
  set_tests_properties(win64.app_theme_gallery_${theme} PROPERTIES LABELS "win64;gui" TIMEOUT 180
                       ENVIRONMENT "TESS_GUI_SLOT=1;TESS_VIRTUAL_DESKTOP=1024x768" COST 100)
endforeach()
