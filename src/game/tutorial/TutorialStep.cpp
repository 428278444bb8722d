/*
 * Holds what the tutorial steps share. Starting one translates its texts, activates its object,
 * locks the wrong tables and brings up the instructor; ending it hides, unlocks and deactivates
 * again. The stored completion is a separate preference under the step's type name, which EndStep
 * does not write.
 */
#include "game/tutorial/TutorialStep.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "game/club/Table.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/UITargetIndicator.h"
#include "game/tutorial/InstructorUI.h"

namespace game {

using namespace engine;

void TutorialStep::Construct(UITargetIndicator& indicator, InstructorUI& instructorUI) {
    _targetIndicator = indicator;
    _instructorUI = instructorUI;
}

void TutorialStep::OnStart() {
    LocalizationManager::OnLanguageChange.Add(this, &TutorialStep::LocalizateTextDescription);
}

void TutorialStep::StartStep() {
    // Has to come before ShowText, which reads the translated list. OnStart only subscribes to
    // later language changes.
    LocalizateTextDescription();
    Object().SetActive(true);
    SetWrongTablesUsable(false);
    _instructorUI->Show();
    ShowText(_currentDescriptionIndex);
}

void TutorialStep::EndStep() {
    _instructorUI->Hide();
    SetWrongTablesUsable(true);
    Object().SetActive(false);
}

void TutorialStep::SetWrongTablesUsable(bool usable) {
    for (Table* table : _wrongTables) {
        table->SetCanInteract(usable);
    }
}

bool TutorialStep::IsCompleteSaved() const {
    return Preferences::Current().GetInt(TypeName()) == 1;
}

void TutorialStep::SetIsCompleteSaved(bool complete) {
    Preferences::Current().SetInt(TypeName(), complete ? 1 : 0);
}

// Rebuilds the list in the order of the keys, so the current index still means the same text.
void TutorialStep::LocalizateTextDescription() {
    _localizatStepDescription.clear();
    for (const std::string& key : _stepDescription) {
        _localizatStepDescription.push_back(LocalizationManager::GetTranslate(key));
    }
}

void TutorialStep::ShowText(int index) {
    // With three texts, index 5 becomes 2. An empty list gives -1, which `at` rejects by throwing,
    // so a step needs at least one key.
    _currentDescriptionIndex = std::min(index, static_cast<int>(_localizatStepDescription.size()) - 1);
    _instructorUI->UpdateText(_localizatStepDescription.at(_currentDescriptionIndex));
}

void TutorialStep::ShowMarker(SceneObject& marker, Color color) {
    marker.SetActive(true);
    _targetIndicator->Activate(&marker, color);
}

void TutorialStep::HideMarker(SceneObject& marker) {
    _targetIndicator->Deactivate(&marker);
    marker.SetActive(false);
}

} // namespace game
