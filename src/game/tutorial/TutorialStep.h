#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace game {

class InstructorUI;
class Table;
class UITargetIndicator;

/// One lesson. Its object is active only while it runs.
class TutorialStep : public engine::Component {
public:
    // Set by the scene.
    std::vector<std::string> _stepDescription; ///< keys of the instructor's texts, in order
    /// Locked while the step runs. A crash can leave one on show too early, and a part put on it would be lost.
    std::vector<engine::Ref<Table>> _wrongTables;

    void Construct(UITargetIndicator& indicator, InstructorUI& instructorUI);

    virtual void StartStep();
    virtual void EndStep();
    virtual bool OnComplete() const = 0;
    /// Whether what the step earned is in the club. A crash in the middle of a save can keep its key and lose that.
    virtual bool HasKeptItsGoods() const { return true; }
    /// For a step that was done in an earlier run: leaves the locks as running it would have.
    virtual void RestoreLocks() {}
    /// The tutorial is over: frees whatever this step locks.
    virtual void ReleaseLocks() {}

    /// Also the preference key of `IsCompleteSaved`.
    virtual std::string_view TypeName() const = 0;
    bool IsCompleteSaved() const;
    void SetIsCompleteSaved(bool complete);

    void LocalizateTextDescription();
    int DescriptionIndex() const { return _currentDescriptionIndex; }

protected:
    /// Has the instructor type that text, or the last one for an index beyond it.
    void ShowText(int index);
    void AdvanceText() { ShowText(_currentDescriptionIndex + 1); }

    /// Shows a marker and points the off-screen indicator at it.
    void ShowMarker(engine::SceneObject& marker, engine::Color color = engine::colors::GREEN);
    void HideMarker(engine::SceneObject& marker);

    engine::Ref<UITargetIndicator> _targetIndicator;
    engine::Ref<InstructorUI> _instructorUI;

private:
    void OnStart() override;
    void SetWrongTablesUsable(bool usable);

    std::vector<std::string> _localizatStepDescription;
    int _currentDescriptionIndex = 0;
};

} // namespace game
