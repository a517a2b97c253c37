#pragma once

#include <string>

// Asks the desktop to carry out Operation ("open") on Path, a mail or web link, shown with
// WindowStyle (1 = normal, 3 = maximised). True when the request was taken. Path is ASCII, as the
// dialog's links are made (percent-encoded, the host in punycode): on Windows it goes to the
// shell's 8-bit call, which would read other bytes in the system's code page.
bool ShellExec(const std::string &Path, int WindowStyle, const std::string &Operation);
