/*
 * Declares the banner, full-screen and native ads behind the desktop's ad services. Banners and
 * full-screen ads hold a handle to their view, which stays empty until the network has answered. A
 * banner can be loaded and hidden repeatedly, while a full-screen ad comes already loaded and is
 * shown once.
 */
#pragma once

#include "platform/ads/mobile_ads.h"

namespace Quorlin {

class TestBanner final : public BannerView {
public:
    TestBanner(std::string unitId, AdSize size, AdPosition position)
        : m_UnitId(std::move(unitId)), m_Size(size), m_Position(position) {}
    ~TestBanner() override;

    std::string ResponseInfo() const override { return "Test banner for " + m_UnitId; }
    void Load() override;
    void SetVisible(bool visible) override;
    Vec2 SizeInPixels() const override;

private:
    std::string m_UnitId;
    AdSize m_Size;
    AdPosition m_Position;
    // What the app last asked for, kept even while there is no view, so that it can be applied
    // after loading.
    bool m_Visible = true;
    bool m_Counted = false;
    Handle<Object> m_View;
};

class TestFullScreenAd final : public FullScreenAd {
public:
    TestFullScreenAd(Kind kind, std::string unitId) : m_Kind(kind), m_UnitId(std::move(unitId)) {}
    ~TestFullScreenAd() override;

    /// Asks the test network for one.
    static void Load(Kind kind, const std::string& unitId, const Trackable& owner,
                     MobileAds::Loaded<FullScreenAd> done);

    std::string ResponseInfo() const override { return "Test ad for " + m_UnitId; }
    bool CanShow() const override { return !m_Used; }
    void Show() override;

private:
    void Open();
    void Close();

    Kind m_Kind;
    std::string m_UnitId;
    // Set by Show and never cleared.
    bool m_Used = false;
    Handle<Object> m_View;
};

class TestNativeAd final : public NativeAd {
public:
    TestNativeAd();

    bool RegisterAdChoicesLogo(Object& object) override { return Register(object); }
    void RegisterImages(const std::vector<Handle<Object>>& objects) override;
    bool RegisterHeadline(Object& object) override { return Register(object); }
    bool RegisterCallToAction(Object& object) override { return Register(object); }

    // Objects in the order they were registered, duplicates included, whatever their role.
    std::vector<Handle<Object>> m_Registered;

private:
    bool Register(Object& object);
};

}  // namespace Quorlin
