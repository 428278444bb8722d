#pragma once

#include "game/shop/SubCategoryView.h"

namespace game {

/// A top tab of the shop with its sub-tabs. It must stay where it is once it is initialized.
class CategoryView : public ShopTab {
public:
    // Set by the scene.
    std::string _categoryName;
    /// The scale of a selected button, the sub-tabs' too.
    float _btnSelectedScale = 1.1f;
    std::vector<SubCategoryView> _subCategories;

    /// Raised when the player selects a sub-tab.
    engine::Event<SubCategoryView&> OnSubCategorySelected;

    const std::string& CategoryName() const { return _categoryName; }
    std::vector<SubCategoryView>& GetSubCategories() { return _subCategories; }

    void Initialize(std::function<void(CategoryView&)> setCategoryCallback, AudioManager& audioManager,
                    const engine::AudioClip& clickSFX);
    /// After the first time it shows the sub-tab that was last selected.
    void Activate(bool firstTime);
    void DeactivateView();
    void ActivateFirstSubcategoryAtStart();

private:
    static constexpr float TWEEN_DURATION = 0.2f;

    void OnSubCategoryActivated(const SubCategoryView& subCategory);
};

} // namespace game
