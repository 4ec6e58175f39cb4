#include "ads/ads_handler.h"

#include "frame/common/singleton_component.h"

namespace Quorlin {

void AdsHandler::Start() { KeepFirstCopy(Instance, *this); }

}  // namespace Quorlin
