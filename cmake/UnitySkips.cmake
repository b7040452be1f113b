# The sources that unity batches leave out, and the function that marks them.
get_filename_component(TESS_UNITY_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
# Sources compiled on their own, as their file-local names are also those of another source of
# their target (paths from the top of the tree). The host tools' build (cmake/host) takes the same list.
set(TESS_UNITY_SKIP
  framework/core/Reader.cpp
  framework/core/tests/ObjectTest.cpp
  framework/core/tests/StringListTest.cpp
  framework/core/tests/StringRoutinesTest.cpp
  textlib/codes/BinHex.cpp
  textlib/codes/JapaneseConvert.cpp
  textlib/codes/tests/FixtureTest.cpp
  framework/ui/FindDialog.cpp
  framework/ui/FileDialogs.cpp
  framework/ui/FontDialog.cpp
  framework/ui/tests/CanvasTest.cpp
  editor/fountains/Fountain.cpp
  editor/win32/EditorProperties.cpp
  editor/tests/OptionObjectsTest.cpp
  editor/tests/WordWrapTest.cpp
  editor/tests/EditorEditingTest.cpp
  widgets/tests/GlyphEffectsTest.cpp
  widgets/win32/Region.cpp
  widgets/win32/ShineSpeedButton.cpp
  script/engine/PropertySlots.cpp
  script/engine/FastRows.cpp
  script/engine/tests/ContainersTest.cpp
  script/engine/tests/ScriptArraysTest.cpp
  script/host/tests/TypedAdaptorTest.cpp
  script/scripter/tests/ProgramRunTest.cpp
)
# The counting operator new and delete are compiled where no caller sees their bodies: inlined into
# a batch, GCC pairs a new-expression with the std::free inside the replacement delete and reports
# a mismatched deallocation that cannot happen.
list(APPEND TESS_UNITY_SKIP bench/AllocationCounter.cpp)
# Sources compiled on their own so that a program that needs nothing else of their library links
# nothing else of it. The byte scans are all the grep engine takes from the framework core, and the
# lead-byte test all it takes from the platform layer: in batches they pulled the whole core and
# most of the platform layer into the grep driver, whose every start then paid for relocating and
# mapping them (a binary four times the size, a library more, 113 page faults at start, not 70).
list(APPEND TESS_UNITY_SKIP framework/core/LineBreakScan.cpp framework/platform/posix/CodePagePosix.cpp)
# tess_unity_skips(target) - keeps the target's sources named in TESS_UNITY_SKIP out of its batches.
function(tess_unity_skips target)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH path ${TESS_UNITY_ROOT} ${path})
    if(path IN_LIST TESS_UNITY_SKIP)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

