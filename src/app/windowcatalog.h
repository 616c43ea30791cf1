// Every simulation window the home window can open.
#pragma once

#include "shell/acceuil.h"

namespace app {
shell::WindowCatalog Windows();
}
