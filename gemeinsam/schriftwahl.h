#pragma once

#include <QFont>

namespace schrift
{

// The face the windows are drawn in, at the size of systemschrift: where the platform's own
// sans-serif face is too wide for the fixed layout at a readable size, a narrower one that the
// installation brings along; otherwise systemschrift itself.
QFont programmschrift(const QFont &systemschrift);

} // namespace schrift
