/*
 * Hands the home window a default-constructed catalogue with nothing added to it.
 */
#include "app/windowcatalog.h"

namespace app {

shell::WindowCatalog Windows()
{
    shell::WindowCatalog catalog;
    return catalog;
}

} // namespace app
