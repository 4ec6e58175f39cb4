#pragma once

#include "common/singleton_component.h"
#include "platform/analytics.h"

namespace Quorlin {

/// The app's front to the analytics service. Events are sent whether or not the service has reported ready.
class FireBaseManager : public Component {
public:
    static inline Handle<FireBaseManager> Instance;

    void SendCategoryClickEvent(std::string_view type);
    void SendSubCategoryClickEvent(std::string_view type);

    /// Null until the service's dependencies are known to be there.
    Analytics* app = nullptr;

private:
    static constexpr std::string_view CATEGORY_CLICK = "category_click", CATEGORY_TYPE = "category_type";
    static constexpr std::string_view SUBCATEGORY_CLICK = "sub_category_click", SUBCATEGORY_TYPE = "sub_category_type";

    void Awake() override { KeepFirstCopy(Instance, *this); }
    void Start() override;
};

}  // namespace Quorlin
