#pragma once

#include "engine/content/picture.h"
#include "engine/core/routine.h"

namespace Quorlin {
inline namespace Nuvo {

/// Says whether a piece of loading is still under way; its copies share the answer. A default one is not waiting.
class WaitForAddressablesHelper {
public:
    bool keepWaiting() const { return m_IsLoading && *m_IsLoading; }
    /// To be awaited by a routine.
    Wait Done() const {
        return Until([wait = *this] { return !wait.keepWaiting(); });
    }

private:
    friend class AddressablesHelper;
    static WaitForAddressablesHelper Loading();
    void StopWaiting() const { *m_IsLoading = false; }

    std::shared_ptr<bool> m_IsLoading;
};

/// Loads pictures by address and label, and holds them until the next scene unloads. A load completes in a later
/// frame, and calls nothing if its `owner` is gone by then. All the app's addressable content is sprites.
class AddressablesHelper : public Service<AddressablesHelper>, public Trackable {
public:
    AddressablesHelper();

    /// Registers the labels, and releases the loads made so far.
    static void Init(const std::vector<std::string>& labels);
    static WaitForAddressablesHelper WaitForInit() { return Get().m_WaitForInit; }
    /// The addresses under the registered labels, in label order.
    static const std::vector<std::string>& ResourceLocations() { return Get().m_ResourceLocations; }

    /// `onComplete` gets null when there is no such picture.
    static WaitForAddressablesHelper LoadAssetByAddress(const Trackable& owner, std::string assetAddress,
                                                        std::function<void(Sprite)> onComplete,
                                                        bool doNotDestroyOnLoad);
    /// Every picture that carries any of the labels, once.
    static WaitForAddressablesHelper LoadAssetsByLabels(const Trackable& owner, const std::vector<std::string>& labels,
                                                        std::function<void(std::vector<Sprite>)> onComplete,
                                                        bool doNotDestroyOnLoad);

private:
    WaitForAddressablesHelper Load(const Trackable& owner, std::vector<std::string> addresses,
                                   std::function<void(std::vector<Sprite>)> onComplete, bool doNotDestroyOnLoad);

    WaitForAddressablesHelper m_WaitForInit;
    std::vector<std::string> m_ResourceLocations;
    std::vector<Sprite> m_HeldForScene;
    std::vector<Sprite> m_HeldForRun;
};

}  // namespace Nuvo
}  // namespace Quorlin
