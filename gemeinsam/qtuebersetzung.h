#pragma once

#include <QString>

namespace qtuebersetzung
{

// The folder that holds Qt's own catalogues (qtbase_de.qm) for this installation: Qt's
// translations folder where Qt is a system library, the folder "translations" beside the program
// where the program brings its Qt along.
QString ordner();

} // namespace qtuebersetzung
