/*
 * Checks at start whether the analytics service can run, and forwards category and subcategory
 * clicks to it. The check answers through a callback, which sets `app` on success and leaves it
 * null otherwise; the send methods go straight to the service without reading `app`.
 */
#include "shell/firebase_manager.h"

namespace Quorlin {

void FireBaseManager::Start() {
    Analytics::Get().CheckAndFixDependencies(*this, [this](Analytics::Status status) {
        const bool available = status == Analytics::Status::Available;
        const std::string_view name = available ? "Available" : "Unavailable";
        Log::Debug("Analytics dependencies: {}", name);
        if (!available) return Log::Error("Could not resolve the analytics dependencies: {}", name);
        app = &Analytics::Get();
        Log::Debug("The analytics dependencies are ready");
    });
}

void FireBaseManager::SendCategoryClickEvent(std::string_view type) {
    Log::Debug("SendCategoryClickEvent");
    Analytics::Get().LogEvent(CATEGORY_CLICK, CATEGORY_TYPE, type);
}

void FireBaseManager::SendSubCategoryClickEvent(std::string_view type) {
    Log::Debug("SendSubCategoryClickEvent");
    Analytics::Get().LogEvent(SUBCATEGORY_CLICK, SUBCATEGORY_TYPE, type);
}

}  // namespace Quorlin
