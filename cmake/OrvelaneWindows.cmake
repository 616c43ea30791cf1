# orvelane_add_window(<target> HEADER <path under src/> CLASS <C++ class> NAME <window name>)
#   Declares a simulation window that the home window opens: the program's catalogue of windows is
#   generated from these declarations (src/app), so adding a window needs no edit elsewhere.
function(orvelane_add_window target)
  cmake_parse_arguments(W "" "HEADER;CLASS;NAME" "" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ORVELANE_WINDOW_TARGETS ${target})
  set_property(GLOBAL APPEND PROPERTY ORVELANE_WINDOW_INCLUDES "#include \"${W_HEADER}\"")
  set_property(GLOBAL APPEND PROPERTY ORVELANE_WINDOW_ENTRIES
    "    catalog[QString::fromUtf8(\"${W_NAME}\")] = [](QWidget *parent) -> shell::SimulationWindow * { return new ${W_CLASS}(parent)\\; }\\;")
endfunction()
