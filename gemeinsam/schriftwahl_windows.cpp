#include "schriftwahl.h"

namespace schrift
{

QFont programmschrift(const QFont &systemschrift)
{
    // The system's dialog face is the one the layout was drawn for.
    return systemschrift;
}

} // namespace schrift
