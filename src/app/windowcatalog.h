// Every simulation window the home window can open.
#pragma once

#include "shell/homewindow.h"

namespace app {
shell::WindowCatalog Windows();
}
