/*
 * Turns the feed's JSON into plain records, one for each item of "moreApps" and in the same order;
 * a text field that is absent or no string comes out empty.
 */
#include "plugin/crosspromo/more_app_data.h"

#include "engine/storage/json.h"

namespace Quorlin::ScrollableMoreapps {

MoreAppData MoreAppData::Parse(std::string json) {
    MoreAppData data;
    JsonValue::Parse(std::move(json), [&](JsonValue root) {
        for (const JsonValue entry : root["moreApps"].Items()) {
            const auto text = [&](const char* key) {
                return entry.Has(key) && entry[key].IsString() ? entry[key].AsString() : "";
            };
            // An id sent as a string, such as "123", counts as absent and gives 0.
            const bool hasId = entry.Has("appleAppId") && entry["appleAppId"].IsInt();
            data.moreApps.push_back({text("imageLink"), text("storeLink"), text("campaignParameter"),
                                     hasId ? entry["appleAppId"].AsInt() : 0});
        }
    });
    return data;
}

}  // namespace Quorlin::ScrollableMoreapps
