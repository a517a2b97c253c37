#pragma once

#include "sysinfoplattform.h"

#include <cstdint>
#include <memory>
#include <string>

// Finding and starting the system information tool, as the About dialog's "Systeminfo..." does.
namespace sysinfo
{

// Reads the value SubKeyRef of the key KeyName below KeyRoot into KeyVal: a string value as it
// stands, a DWORD as decimal text, any other type leaves KeyVal unchanged. False, with KeyVal
// emptied, when the key or value is missing or longer than 1024 bytes. Throws
// std::runtime_error for a value stored with zero bytes, which has no text to take. The key is
// closed before it returns, also when it throws.
bool GetKeyValue(SysInfoPlattform &platform, std::uint32_t KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal);

enum class Ausgang { Gestartet, NichtVerfuegbar };

// Starts the tool named by the registry, or reports that there is none to start: then the caller
// shows "Systeminformationen sind momentan nicht verfügbar". A step that fails with
// std::runtime_error counts as no tool; other exceptions, std::bad_alloc and std::logic_error
// among them, pass through.
Ausgang StartSysInfo(SysInfoPlattform &platform);

// The real system's platform: the Windows registry on Windows, a stand-in elsewhere.
std::unique_ptr<SysInfoPlattform> systemPlattform();

} // namespace sysinfo
