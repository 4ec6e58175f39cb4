#pragma once

#include "engine/ui/graphics.h"

namespace Quorlin {

/// A tile that is named after its page. It loads the page's thumbnail a frame after it is made, and then pops in.
class PageTile : public Component {
public:
    static constexpr float kPopSeconds = 0.2f;

protected:
    virtual void ShowThumbnail() = 0;
    /// Shows the page's thumbnail from `folder` in `image`, or makes that invisible. True when there is one.
    bool ShowSaved(Image& image, const std::string& folder) const;

private:
    /// Loading a thumbnail takes a while, so the tiles of a long list take turns, a few a frame.
    static constexpr int kThumbnailsPerFrame = 2;

    void Awake() override { Owner().m_Scale = Vec3(0); }
    void Start() override { StartRoutine(Appear()); }
    Routine Appear();
    static bool TakeTurn();
};

/// A colouring page in the picker: its outline, or its thumbnail once the child has coloured it.
class ScrivelPagesButton : public PageTile {
public:
    ScrivelPagesButton(Panel& frame, Image& outline, Image& thumbnail, Object& adCaption)
        : m_Frame(frame), m_SavedButton(thumbnail), m_MoreAppsADText(adCaption), m_ButtonSprite(outline) {}

    void ShowMoreAppADText(bool show) { m_MoreAppsADText->SetActive(show); }

    Handle<Panel> m_Frame;
    Handle<Image> m_SavedButton;
    Handle<Object> m_MoreAppsADText;
    Handle<Image> m_ButtonSprite;  ///< The outline.

private:
    void ShowThumbnail() override;
};

/// One of the child's own pages; `AppData::MainCategory` says of which activity.
class BlankPageButton : public PageTile {
public:
    BlankPageButton(Image& thumbnail, Object& invitation) : m_ButtonThumb(thumbnail), m_Invitation(invitation) {}

    void OpenGameScene();

    Handle<Image> m_ButtonThumb;
    Handle<Object> m_Invitation;  ///< Stands in for the thumbnail while the page is empty.

private:
    void ShowThumbnail() override;
};

/// One of the child's vehicles: odd numbers are cars, even ones bikes.
class BlankCarButton : public PageTile {
public:
    BlankCarButton(Image& thumbnail, Sprite car, Sprite bike)
        : m_ButtonThumb(thumbnail), bikeImage(std::move(bike)), carImage(std::move(car)) {}

    void OpenGameScene();

    Handle<Image> m_ButtonThumb;
    Sprite bikeImage, carImage;

private:
    void ShowThumbnail() override;
    bool IsCar() const;
};

/// The number in a tile's name, such as "Car 3"; 0 when it has none.
int PageNumberOf(const Object& tile);

}  // namespace Quorlin
