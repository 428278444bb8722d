/*
 * Runs the tutorial's steps one at a time. After a delay the first step that still has to be done
 * is started, Update polls it for completion, and ending it saves the game before the search goes
 * on from the next index. When the index runs past the last step, the finish is stored, the gate
 * opens, and customers and tools are freed.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/InstrumentHolder.h"
#include "game/core/SaveManager.h"
#include "game/customers/CustomerNPCManager.h"
#include "game/tutorial/TutorialStep.h"

#include <algorithm>

namespace game {

using namespace engine;

void TutorialManager::Construct(CustomerNPCManager& npcManager) {
    _NPCManager = npcManager;
}

// A stored 1 or a switched-off tutorial opens the gate at once and leaves the manager's object
// inactive. The flag is static and not set back to false here, so a later scene in the same
// process also starts as completed.
void TutorialManager::OnStart() {
    if (Preferences::Current().GetInt(TUTORIAL_PREFS) == 1 || !_showTutorial) {
        IsTutorialCompleted = true;
    }
    _NPCManager->SetEnabled(IsTutorialCompleted);
    Object().SetActive(!IsTutorialCompleted);
    _tutorialCanvas->SetEnabled(!IsTutorialCompleted);
    if (!IsTutorialCompleted) {
        StartAfterDelay();
    }
}

void TutorialManager::StartAfterDelay() {
    After(_startDelay, [this] { StartTutorial(); });
}

void TutorialManager::StartTutorial() {
    // Checked before the tools are locked, so a refused start leaves them as they were.
    if (_tutorialSteps.empty() || std::ranges::any_of(_tutorialSteps, std::logical_not())) {
        Log::Warning("TutorialManager: Список шагов пуст или содержит null. Туториал не запущен.");
        return;
    }
    // Locked first, since with every step stored the tutorial completes right away.
    SetToolsUsable(false);
    MoveToNextStep();
}

void TutorialManager::Update() {
    if (_currentStep && _currentStep->OnComplete()) {
        SkipCurrentStep();
    }
}

void TutorialManager::SkipCurrentStep() {
    if (_currentStep) {
        EndCurrentStep();
        MoveToNextStep();
    }
}

void TutorialManager::RestartTutorial() {
    if (_currentStep) {
        EndCurrentStep();
    }
    Preferences::Current().SetInt(TUTORIAL_PREFS, 0);
    _currentStepIndex = -1;
    StartAfterDelay();
}

void TutorialManager::EndCurrentStep() {
    _currentStep->EndStep();
    _currentStep = nullptr;
    // The step's key must not reach the disk without the boxes and PCs that the step earned.
    SaveManager::Save();
}

void TutorialManager::MoveToNextStep() {
    // The index starts at -1. If only step 0 is stored as done, it goes to 0, skips, and stops at
    // 1; the next call goes on from 2.
    while (++_currentStepIndex < std::ssize(_tutorialSteps)) {
        TutorialStep* step = _tutorialSteps[_currentStepIndex];
        // A stored key alone is not enough: if the goods are gone, the step runs again.
        if (step && !(step->IsCompleteSaved() && step->HasKeptItsGoods())) {
            _currentStep = step;
            step->StartStep();
            return;
        }
        Log::Warning("TutorialManager: Шаг {} равен null. Пропускаем.", _currentStepIndex);
        if (step) {
            step->Object().SetActive(false);
            step->RestoreLocks();
        }
    }
    CompleteTutorial();
}

void TutorialManager::CompleteTutorial() {
    Preferences::Current().SetInt(TUTORIAL_PREFS, 1);
    Preferences::Current().Save();
    Object().SetActive(false);
    IsTutorialCompleted = true;
    _NPCManager->SetEnabled(true);
    SetToolsUsable(true);
    // Skipped steps are included, since RestoreLocks may have locked things for them too.
    for (TutorialStep* step : _tutorialSteps) {
        if (step) {
            step->ReleaseLocks();
        }
    }
    Log::Info("Tutorial Completed!");
}

void TutorialManager::SetToolsUsable(bool usable) {
    for (InstrumentHolder* holder : _instrumentHolder) {
        holder->SetCanInteract(usable);
    }
}

} // namespace game
