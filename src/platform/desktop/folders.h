#pragma once

#include "engine/storage/files.h"

/// Where things live on a Linux desktop.
namespace Quorlin::Folders {

Path Data();
Path SettingsFile();
Path Gallery();
/// Beside the program, or where it is installed.
Path Content();
Path FontFile();

}  // namespace Quorlin::Folders
