#include "shellexec.h"

#include <windows.h>

#include <shellapi.h>

bool ShellExec(const std::string &Path, int WindowStyle, const std::string &Operation)
{
    const HINSTANCE result =
        ShellExecuteA(nullptr, Operation.c_str(), Path.c_str(), nullptr, nullptr, WindowStyle);
    // The shell reports success as a value above 32.
    return reinterpret_cast<INT_PTR>(result) > 32;
}
