#pragma once

#include <string>

// Asks the desktop to carry out Operation ("open") on Path, a mail or web link, shown with
// WindowStyle (1 = normal, 3 = maximised). True when the request was taken.
bool ShellExec(const std::string &Path, int WindowStyle, const std::string &Operation);
