#include "plugin/crosspromo/moreapps_handler.h"

#include "frame/common/singleton_component.h"

namespace Quorlin {

void MoreappsHandler::Awake() { KeepFirstCopy(Instance, *this); }

}  // namespace Quorlin
