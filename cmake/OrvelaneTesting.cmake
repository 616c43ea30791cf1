# Helpers for the test folders.
#
# orvelane_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [ENV <VAR=value...>] [SUFFIX <text>])
#   Builds one GoogleTest executable and registers its cases with CTest. GUI tests get a main that
#   puts Qt on its offscreen platform with a 1280 x 1024 screen (tests/gui_main.cpp), so that they
#   run headless and maximised windows have the room they have on a real screen. SUFFIX follows the
#   name of each case, so that one source can run twice under different environments.
include(GoogleTest)

set(ORVELANE_OFFSCREEN_CONFIG ${CMAKE_BINARY_DIR}/offscreen-screen.json)
file(WRITE ${ORVELANE_OFFSCREEN_CONFIG}
  "{ \"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false,\n"
  "  \"screens\": [ { \"name\": \"Ecran\", \"x\": 0, \"y\": 0, \"width\": 1280, \"height\": 1024,\n"
  "                 \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n")

function(orvelane_add_test name)
  cmake_parse_arguments(T "GUI" "SUFFIX" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  # Helpers every test folder shares (tests/tabletext.h).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(T_GUI)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/gui_main.cpp)
    target_compile_definitions(${name} PRIVATE
      ORVELANE_OFFSCREEN_CONFIG="${ORVELANE_OFFSCREEN_CONFIG}")
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_SUFFIX "${T_SUFFIX}"
                       PROPERTIES ENVIRONMENT "${T_ENV}")
endfunction()
