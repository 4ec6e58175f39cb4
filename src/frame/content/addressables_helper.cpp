/*
 * Looks up picture addresses in the catalogue and loads them on a later call, so that callers get
 * their result through a callback. Both public loads end in `Load`, which keeps the sprites in one
 * of two lists: one emptied when a scene unloads, the other kept for the run. Each load returns a
 * wait whose copies share one flag, and a routine can await it.
 */
#include "frame/content/addressables_helper.h"

#include "engine/content/catalogue.h"
#include "engine/core/scenes.h"

namespace Quorlin {

WaitForAddressablesHelper WaitForAddressablesHelper::Loading() {
    WaitForAddressablesHelper wait;
    wait.m_IsLoading = std::make_shared<bool>(true);
    return wait;
}

AddressablesHelper::AddressablesHelper() {
    Scenes::Get().m_Unloaded.Subscribe(*this, [this] { m_HeldForScene.clear(); });
}

void AddressablesHelper::Init(const std::vector<std::string>& labels) {
    AddressablesHelper& helper = Get();
    // A fresh flag, so copies handed out by an earlier `Init` are not set waiting again. It is
    // cleared before this function returns.
    helper.m_WaitForInit = WaitForAddressablesHelper::Loading();
    // Only the scene's list is emptied; sprites loaded with `doNotDestroyOnLoad` stay held.
    helper.m_HeldForScene.clear();
    helper.m_ResourceLocations.clear();
    for (const std::string& label : labels) {
        const auto addresses = Catalogue::Get().AddressesLabelled(label);
        if (addresses.empty()) Log::Error("No resource locations found for {}", label);
        // An address under two of the labels is listed twice.
        std::ranges::copy(addresses, std::back_inserter(helper.m_ResourceLocations));
    }
    helper.m_WaitForInit.StopWaiting();
}

WaitForAddressablesHelper AddressablesHelper::LoadAssetByAddress(const Trackable& owner, std::string assetAddress,
                                                                 std::function<void(Sprite)> onComplete,
                                                                 bool doNotDestroyOnLoad) {
    const auto deliver = [onComplete = std::move(onComplete)](const std::vector<Sprite>& sprites) {
        // `Load` drops pictures that were not found, so an empty list means that this one is
        // missing.
        onComplete(sprites.empty() ? nullptr : sprites.front());
    };
    return Get().Load(owner, {std::move(assetAddress)}, deliver, doNotDestroyOnLoad);
}

WaitForAddressablesHelper AddressablesHelper::LoadAssetsByLabels(const Trackable& owner,
                                                                 const std::vector<std::string>& labels,
                                                                 std::function<void(std::vector<Sprite>)> onComplete,
                                                                 bool doNotDestroyOnLoad) {
    std::vector<std::string> addresses;
    // Going through entries and not labels adds an entry with several matching labels once, and
    // keeps the catalogue's order.
    for (const auto& entry : Catalogue::Get().Entries()) {
        if (std::ranges::find_first_of(entry.labels, labels) != entry.labels.end()) addresses.push_back(entry.address);
    }
    return Get().Load(owner, std::move(addresses), std::move(onComplete), doNotDestroyOnLoad);
}

WaitForAddressablesHelper AddressablesHelper::Load(const Trackable& owner, std::vector<std::string> addresses,
                                                   std::function<void(std::vector<Sprite>)> onComplete,
                                                   bool doNotDestroyOnLoad) {
    auto wait = WaitForAddressablesHelper::Loading();
    // The handle lets the delayed call see whether the owner still exists; a plain reference could
    // dangle by then.
    const Handle<const Trackable> caller = owner;
    CallLater(*this, 0, [=, this, addresses = std::move(addresses), onComplete = std::move(onComplete)] {
        if (caller) {
            std::vector<Sprite> sprites;
            std::ranges::transform(addresses, std::back_inserter(sprites), LoadSprite);
            std::erase(sprites, nullptr);
            // Has to come before `onComplete`, which takes the vector by move and leaves nothing
            // to copy.
            std::ranges::copy(sprites, std::back_inserter(doNotDestroyOnLoad ? m_HeldForRun : m_HeldForScene));
            onComplete(std::move(sprites));
        }
        // Outside the owner check, so a routine awaiting this load goes on even if the owner is
        // gone. It follows the callback, so the awaiting routine finds its work done.
        wait.StopWaiting();
    });
    return wait;
}

}  // namespace Quorlin
