#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class CustomerNPCManager;
class InstrumentHolder;
class TutorialStep;

/// Leads a new player through the steps, picking up after the last one stored as done. Its object is active only
/// while the tutorial is not completed.
class TutorialManager : public engine::Component {
public:
    static constexpr const char* TUTORIAL_PREFS = "Tutorial";

    /// The gate that holds back customers, tools, selling and throwing. Only the manager opens it, for the rest of
    /// the process.
    static inline bool IsTutorialCompleted = false;

    // Set by the scene.
    std::vector<engine::Ref<TutorialStep>> _tutorialSteps;
    bool _showTutorial = false;
    float _startDelay = 0.5f; ///< seconds
    std::vector<engine::Ref<InstrumentHolder>> _instrumentHolder;
    engine::Ref<engine::CanvasGroup> _tutorialCanvas;

    void Construct(CustomerNPCManager& npcManager);

    /// The running step, or none.
    TutorialStep* CurrentStep() const { return _currentStep; }

    // For developers.
    void RestartTutorial();
    void SkipCurrentStep();

private:
    void OnStart() override;
    void Update() override;
    void StartAfterDelay();
    void StartTutorial();
    void EndCurrentStep();
    void MoveToNextStep();
    void CompleteTutorial();
    void SetToolsUsable(bool usable);

    engine::Ref<CustomerNPCManager> _NPCManager;
    int _currentStepIndex = -1;
    engine::Ref<TutorialStep> _currentStep;
};

} // namespace game
