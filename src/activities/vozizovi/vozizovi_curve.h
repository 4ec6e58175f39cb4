#pragma once

#include "activities/vozizovi/figure.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "frame/kit/tool_bars.h"
#include "frame/line_record.h"

namespace Quorlin {

/// The curve mode: every stroke becomes a figure. It keeps the page's figures, replays them and stores them.
class VozizoviCurve : public Component {
public:
    static Path FigureFile(const std::string& page);

    /// Takes effect with the next stroke.
    void ChangeMaterial(const std::string& name);
    /// Of the newest figure only.
    void ChangeWidth(float width);
    void Undo();
    void DeleteAll();
    /// The finish button: the figures draw themselves again, one after another.
    void On_Game_Complete();
    /// Stops a replay, or else asks whether to leave. It works while this mode is hidden too.
    void GoBack();

    /// Raised before the thumbnail is taken, which needs this mode to show.
    Event<> m_Leaving;

    std::vector<int> numberOfObjectsArr{4, 8};
    Template linePrefab;      ///< Has a line, a `DrawOn` and an `ExtendLine`.
    Handle<Object> AllBoxes;  ///< At the world's origin.
    DrawingButtons m_Buttons;
    Handle<Object> m_TickButton;
    Handle<Object> m_TopPanel;
    Handle<kit::ToolBars> m_Bars;
    /// What a replay puts away.
    std::vector<Handle<Object>> m_DrawingRestrictions;
    Handle<Camera> m_ScreenShotCamera;

private:
    static constexpr float animationDuration = 1;

    void Start() override;
    void Update() override;
    void CreateLine(const StrokeMaterial& material);
    void EndStroke();
    void clearButtonStatus() const;

    Routine RecordAndSave();
    void ShowReplay(bool replaying);
    void SetSpinning(bool spinning) const;

    void Leave();
    /// The thumbnail and the figure file, as leaving writes them.
    void Save();
    void SaveOnQuitting();
    void LoadLineData(const std::string& page);
    void SaveLineData(const std::string& page) const;
    SaveFile Record() const;

    StrokeMaterial LineMaterial;
    /// The number of copies in each child of `AllBoxes`.
    std::vector<int> numberOfObjectsList;
    Handle<LineRenderer> lineRender;
    bool lineCreationStarted = false;
    Job m_Replay;

    void NeedParts(Parts& parts) const override {
        QUORLIN_NEED(parts, AllBoxes, m_TickButton, m_TopPanel, m_Bars, m_ScreenShotCamera);
    }
};

}  // namespace Quorlin
