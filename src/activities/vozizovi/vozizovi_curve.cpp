/*
 * Records finger strokes, turns them into figures and keeps a page's figures in a file. Update
 * collects points in lineRender until EndStroke picks a number of copies and hands the line to
 * ExtendLine. The children of AllBoxes and the entries of numberOfObjectsList describe the same
 * figures in the same order, so code that adds or removes one must do so in both.
 * lineCreationStarted and m_Replay keep drawing and replaying apart. Leaving and quitting both
 * finish an open stroke before Save.
 */
#include "activities/vozizovi/vozizovi_curve.h"

#include "activities/vozizovi/extend_line.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "frame/brushes.h"
#include "frame/kit/banner.h"
#include "frame/kit/shake.h"
#include "frame/line_record.h"
#include "frame/popups.h"
#include "frame/save_screenshot.h"

namespace Quorlin {

namespace {

constexpr const char* kFolder = "Category_Vozizovi";

}  // namespace

Path VozizoviCurve::FigureFile(const std::string& page) {
    return Application::DataFolder() / (page + "VozizoviData.txt");
}

void VozizoviCurve::Start() {
    Application::Get().m_Quitting.Subscribe(*this, &VozizoviCurve::SaveOnQuitting);
    LoadLineData(AppData::SelectedScrivelImage);
    // Must follow the loading, because the buttons depend on how many boxes there are.
    clearButtonStatus();
    kit::MakeRoomForBanner(*m_TopPanel);
}

void VozizoviCurve::Update() {
    constexpr float kShortestMove = 0.1f;
    const Vec3 finger{PointerInWorld(), 0};
    if (lineCreationStarted) {
        // Sliding onto a UI element ends the stroke just as lifting the finger does.
        if (!Input::PointerHeld() || IsPointerOverUIElement()) return EndStroke();
        // Measured from the last stored point, not from the last frame, so slow movement adds up:
        // at 0.03 per frame the fourth frame reaches 0.12 and adds a point.
        if (glm::distance(finger, lineRender->Points().back()) > kShortestMove) lineRender->AddPoint(finger);
    } else if (Input::PointerWentDown() && !m_Replay.IsRunning() && !IsPointerOverUIElement()) {
        lineCreationStarted = true;
        m_Bars->HideWhileTouched();
        CreateLine(LineMaterial);
        // Two equal points give the line a last point for the distance test in the next frame.
        lineRender->SetPoints({finger, finger});
    }
}

void VozizoviCurve::CreateLine(const StrokeMaterial& material) {
    lineRender = linePrefab.Instantiate({0, 0, 1}).Get<LineRenderer>();
    SetFigureMaterial(*lineRender, material);
}

void VozizoviCurve::EndStroke() {
    // Clearing the flag here lets GoBack and SaveOnQuitting call this without knowing whether a
    // stroke is open; a second call does nothing.
    if (!std::exchange(lineCreationStarted, false)) return;
    const int copies = numberOfObjectsList.emplace_back(Random::Pick(numberOfObjectsArr));
    lineRender->Owner().Get<ExtendLine>()->Extend({copies, AllBoxes->ChildCount() + 1, animationDuration, *AllBoxes});
    clearButtonStatus();
}

void VozizoviCurve::ChangeMaterial(const std::string& name) {
    // A name that cannot be loaded leaves the current material in use.
    LineMaterial = LoadMaterial(name).value_or(LineMaterial);
}

void VozizoviCurve::ChangeWidth(float width) {
    // The handle is empty until the first stroke or loaded figure; after loading it refers to the
    // last figure of the file.
    if (lineRender) lineRender->SetWidth(width);
}

void VozizoviCurve::Undo() {
    if (!numberOfObjectsList.empty()) {
        // The count and the last box go together, or later figures would be saved with the wrong
        // number of copies.
        numberOfObjectsList.pop_back();
        AllBoxes->Child(AllBoxes->ChildCount() - 1).DestroyNow();
    }
    clearButtonStatus();
}

void VozizoviCurve::DeleteAll() {
    for (const auto& box : AllBoxes->Children()) box->DestroyNow();
    numberOfObjectsList.clear();
    clearButtonStatus();
}

void VozizoviCurve::clearButtonStatus() const {
    Log::Debug("{}", AllBoxes->ChildCount());
    m_Buttons.Enable(AllBoxes->ChildCount() > 0);
}

// The conditions are tested when the shake ends, not at the tap, so a stroke or replay begun in
// between keeps this one from starting.
void VozizoviCurve::On_Game_Complete() {
    kit::Shake(*this, *m_TickButton).OnComplete([this] {
        // Much can happen while the button shakes.
        if (IsRunning() && !lineCreationStarted && !m_Replay.IsRunning()) m_Replay = StartRoutine(RecordAndSave());
    });
}

// ShowReplay hides all the boxes first; each turn then shows one and waits for its drawing job, so
// finished figures stay visible while the next is drawn. Nothing is written to storage here.
Routine VozizoviCurve::RecordAndSave() {
    ShowReplay(true);
    for (int animChildNum = 0; animChildNum < AllBoxes->ChildCount(); ++animChildNum) {
        Object& box = AllBoxes->Child(animChildNum);
        box.SetActive(true);
        const Job drawing = box.GetInChildren<DrawOn>()->Play(0, animationDuration);
        co_await drawing;
    }
    ShowReplay(false);
}

void VozizoviCurve::ShowReplay(bool replaying) {
    for (const auto& control : m_DrawingRestrictions) control->SetActive(!replaying);
    for (const auto& box : AllBoxes->Children()) box->SetActive(!replaying);
}

void VozizoviCurve::SetSpinning(bool spinning) const {
    for (const auto& box : AllBoxes->Children()) {
        // A loaded figure gets its RotateBox only after a delay, so a box may have none yet.
        if (auto* spin = box->Get<RotateBox>()) spin->SetEnabled(spinning);
        if (!spinning) box->SetLocalPosition({0, 0, 0});
    }
}

void VozizoviCurve::GoBack() {
    // During a replay the first call only stops it and brings the figures and controls back; it
    // takes another call to get the question.
    if (m_Replay.IsRunning()) {
        m_Replay.Stop();
        return ShowReplay(false);
    }
    // An open stroke becomes a figure before the question is asked, so Leave saves it too.
    EndStroke();
    Tween::PauseAll();
    SetSpinning(false);
    const auto stay = [this] {
        Tween::ResumeAll();
        SetSpinning(true);
    };
    AskToLeave(
        *this, AppData::VozizoviSelectionScreen, [this] { Leave(); }, stay);
}

void VozizoviCurve::Leave() {
    m_Leaving.Raise();
    Save();
    // Some of what was paused outlives this scene.
    Tween::ResumeAll();
}

// Brings the figures to their final state before the picture is taken: lines fully drawn, boxes at
// the centre, tweens stopped. Callers must have ended any replay and open stroke.
void VozizoviCurve::Save() {
    for (const auto& box : AllBoxes->Children()) {
        box->GetInChildren<DrawOn>()->Complete();
        box->SetLocalPosition({0, 0, 0});
        Tween::StopAll(*box);
    }
    const std::string& page = AppData::SelectedScrivelImage;
    const Bitmap thumbnail = SaveScreenshot::Render(*m_ScreenShotCamera);
    // With no figures left, the data file is removed instead of written, and the empty thumbnail
    // is stored only if Remove returns true.
    if (numberOfObjectsList.empty()) {
        if (Files::Remove(FigureFile(page)))
            (void)Files::Write(SaveScreenshot::PathOf(kFolder, page), thumbnail.EncodePng());
    } else {
        (void)SaveScreenshot::SaveWithData(FigureFile(page), Record().Text(), kFolder, page, thumbnail);
    }
}

void VozizoviCurve::SaveOnQuitting() {
    // A stopped replay leaves the boxes it had not reached hidden, so they must be shown again
    // before Save takes the thumbnail.
    if (m_Replay.IsRunning()) {
        m_Replay.Stop();
        ShowReplay(false);
    }
    EndStroke();
    Save();
}

void VozizoviCurve::LoadLineData(const std::string& page) {
    constexpr float kSecondsApart = 0.3f;
    // Without a readable file the page simply starts with no figures.
    auto file = SaveFile::Read(FigureFile(page), SaveFile::Counts::Required);
    if (!file) return;
    Log::Debug("{}LoadLineData", file->lines.size());
    // Copied rather than moved, since the loop below still reads the counts from the file.
    numberOfObjectsList = file->objNum;
    for (size_t i = 0; i < file->lines.size(); ++i) {
        Log::Debug("{}newSaveFile.mats[i]", file->mats[i]);
        // If the material cannot be loaded, its name is still kept, so Record writes the same name
        // back at the next save.
        CreateLine(LoadMaterial(file->mats[i]).value_or(StrokeMaterial{.name = file->mats[i]}));
        lineRender->SetPoints(std::move(file->lines[i].positions));
        const int boxNum = AllBoxes->ChildCount() + 1;
        Object& box = WrapInHolder(*lineRender, file->objNum[i], boxNum, *AllBoxes);
        box.SetLocalPosition({0, 0, 0});

        // Staggers the start of the figures: the first begins to turn and pulse after 0.3 seconds,
        // the second after 0.6, the third after 0.9.
        const float delay = static_cast<float>(boxNum) * kSecondsApart;
        CallLater(box, delay, [&box, delay] {
            Log::Debug("{}waitedfor", delay);
            box.Add<RotateBox>();
            Pulse(box);
        });
    }
}

SaveFile VozizoviCurve::Record() const {
    std::vector<Handle<LineRenderer>> lines;
    std::vector<std::string> materials;
    // Walks the boxes in child order, so that entry i of the lines, the materials and the counts
    // belongs to one figure, as LoadLineData expects.
    for (const auto& box : AllBoxes->Children()) {
        materials.push_back(lines.emplace_back(box->GetInChildren<LineRenderer>())->Material().name);
    }
    return {lines, materials, numberOfObjectsList};
}

void VozizoviCurve::SaveLineData(const std::string& page) const { Record().Write(FigureFile(page)); }

}  // namespace Quorlin
