/*
 * Drives the skin panel from opening to the swap of the model. Opening rebuilds the buttons from
 * the skin list, the save record and the player's level, then selects one entry. A click either
 * moves the selection and records it, or shows why the skin is locked. Closing sends the selected
 * skin to the swapper through an event, so the model changes only then. The private helpers use
 * `panel` untested; the public events and clicks test it first.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/player/player.h"
#include "game/player/skins/player_skin.h"
#include "game/player/skins/skin_panel.h"

namespace Kelvane {
namespace {

constexpr const char* PARAMETER_SHOW = "boo_show";
constexpr const char* STATE_SELECTED = "selected";
constexpr const char* STATE_SELECTED_FAILED = "selected_failed";
constexpr int SELECTION_LAYER = 1;
constexpr float LOCKED_ALPHA = 0.5f;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void ShowPreview(Image* preview, const Sprite* picture, float alpha) {
    if (!preview) return;
    preview->sprite = picture;
    preview->color.a = alpha;
}

}  // namespace

void PlayerSkinUISystem::Load(GameData& gameData) {
    // The pointer leads straight into the save data, so choices written through it need no
    // separate save step here; the game data must outlive its use.
    record = &gameData.saveData.playerSkin;
}

void PlayerSkinUISystem::SetupEvents() {
    KeepFirst<PlayerSkinUIComponent>(panel, [this](PlayerSkinUIComponent& component) {
        component.ResetRuntimeData();
        Setup(component);
    });
    gameEvent->OnPlayerSkinUITryShowRedBadge.Add([this](int newLevel) { TryShowRedBadge(newLevel); });
}

void PlayerSkinUISystem::Setup(PlayerSkinUIComponent& component) {
    if (Button* show = component.showButton) {
        // Clearing first keeps a repeated setup from stacking handlers, which would open the panel
        // twice per click. It also drops handlers added elsewhere.
        show->onClick.Clear();
        show->onClick.Add([this] { Open(); });
    }
    for (Button* close : component.closeButtons) {
        if (!close) continue;
        close->onClick.Clear();
        close->onClick.Add([this] { Close(true); });
    }
    // Puts the panel into its closed state without a click sound. The reset has just emptied the
    // button list, so no entry is selected and no skin is swapped. Close works on the member
    // `panel`, not on the argument.
    Close(false);
    PlayerSkin* worn = nullptr;
    if (record && component.skinList && component.skinList->TryGet(record->currentSkinID, worn) &&
        component.inGameSkinIconImage) {
        component.inGameSkinIconImage->sprite = worn->icon;
    }
}

/// What was once recorded as unlocked stays so, whatever the skins' levels are now.
std::vector<std::string> PlayerSkinUISystem::UnlockedSkinIDs() const {
    // Starts from the recorded ids and adds what the level allows. Both levels count from 0 and
    // the bound is inclusive: at level 3 a skin with minimum 3 is added, one with minimum 4 is
    // not. The `Contains` test keeps ids from being listed twice.
    std::vector<std::string> unlocked = record ? record->unlockedSkinIDs : std::vector<std::string>{};
    if (!panel->skinList) return unlocked;
    const int level = gameEvent->GetPlayerLevel();
    for (const PlayerSkin* skin : panel->skinList->skinList) {
        if (skin && !Contains(unlocked, skin->id) && skin->minimumLevel <= level) unlocked.push_back(skin->id);
    }
    return unlocked;
}

void PlayerSkinUISystem::Open() {
    if (!panel) return;
    SetOpen(true);
    BuildButtons();
    gameEvent->OnPlaySFXClick();
}

/// Every close puts the selected skin on, also when the choice did not change.
void PlayerSkinUISystem::Close(bool clicked) {
    if (!panel) return;
    SetOpen(false);
    SetActive(panel->showButtonRedBadge, false);
    panel->newUnlockedSkinIDs.clear();
    PlayerComponent* player = gameEvent->GetPlayer();
    PlayerSkinSwapperComponent* swapper =
        player && player->owner ? player->owner->GetComponent<PlayerSkinSwapperComponent>() : nullptr;
    // The entries outlive the closing and are replaced at the next opening. If the panel was never
    // opened there are none, and nothing is swapped.
    const auto selected =
        std::ranges::find_if(panel->currentSkinButtons, [](const ButtonProperties& entry) { return entry.IsSelected; });
    if (swapper && selected != panel->currentSkinButtons.end()) gameEvent->OnSwapPlayerSkin(*swapper, selected->Skin);
    if (clicked) gameEvent->OnPlaySFXClick();
}

void PlayerSkinUISystem::SetOpen(bool open) {
    if (panel->canvas) panel->canvas->sortOrder = open ? 1 : 0;
    if (panel->animator) panel->animator->SetBool(PARAMETER_SHOW, open);
    if (CanvasGroup* group = panel->panelCanvasGroup) {
        group->interactable = open;
        group->blocksRaycasts = open;
    }
}

void PlayerSkinUISystem::BuildButtons() {
    // Emptied before the early return too, so that a panel without a parent or list keeps no
    // entries for buttons of an earlier opening.
    panel->currentSkinButtons.clear();
    if (!panel->skinButtonsParent || !panel->skinList) return;
    Transform& parent = panel->skinButtonsParent->GetTransform();
    // Destruction waits for the end of the frame; until then the old buttons must not take a place in the layout.
    for (int i = parent.ChildCount(); i-- > 0;) {
        parent.Child(i).Object().SetActive(false);
        parent.Child(i).Object().Destroy();
    }
    const std::vector<std::string> unlocked = UnlockedSkinIDs();
    std::string selectedID = record ? record->currentSkinID : "";
    // With no skin recorded yet, the first in the list counts as chosen.
    if (selectedID.empty() && !panel->skinList->skinList.empty()) selectedID = panel->skinList->skinList.front()->id;
    for (PlayerSkin* skin : panel->skinList->skinList) {
        if (!skin) continue;
        PlayerSkinButton& button = panel->skinButtonTemplate.Instantiate(&parent);
        // The handler passes the button itself, which is later matched by address against the
        // entries, so it does not depend on list positions, which shift when null skins are
        // skipped.
        if (Button* clickable = button.button) clickable->onClick.Add([this, &button] { OnSkinButtonClicked(button); });
        const bool isUnlocked = Contains(unlocked, skin->id);
        if (button.iconImage) button.iconImage->sprite = skin->icon;
        SetActive(button.lockImage ? &button.lockImage->Object() : nullptr, !isUnlocked);
        if (button.iconCanvasGroup) button.iconCanvasGroup->alpha = isUnlocked ? 1 : LOCKED_ALPHA;
        SetActive(button.redBadge, Contains(panel->newUnlockedSkinIDs, skin->id));
        for (SceneObject* effect : button.selectedEffects) SetActive(effect, false);
        panel->currentSkinButtons.emplace_back(button, skin, skin->id == selectedID, isUnlocked);
    }
    auto& entries = panel->currentSkinButtons;
    if (entries.empty()) return;
    const auto selected = std::ranges::find_if(entries, [](const ButtonProperties& entry) { return entry.IsSelected; });
    // If the chosen id is not in the list, the first entry steps in. Select also writes the
    // record, so merely opening the panel stores the selection and the skins unlocked by level so
    // far. No animation plays, as the player has not picked anything.
    Select(selected != entries.end() ? *selected : entries.front(), unlocked, false);
}

// Marks one entry but does not unmark the others; the caller has to clear the old flags and
// effects first.
void PlayerSkinUISystem::Select(ButtonProperties& entry, const std::vector<std::string>& unlocked, bool animate) {
    entry.IsSelected = true;
    ShowPreview(panel->skinPreviewImage, entry.Skin->fullPreview, 1);
    if (panel->lockedDescText) panel->lockedDescText->Object().SetActive(false);
    if (panel->inGameSkinIconImage) panel->inGameSkinIconImage->sprite = entry.Skin->icon;
    if (animate && panel->animator) panel->animator->Play(STATE_SELECTED, SELECTION_LAYER, 0.0f);
    if (PlayerSkinButton* button = entry.Button) {
        for (SceneObject* effect : button->selectedEffects) SetActive(effect, true);
        SetActive(button->redBadge, false);
    }
    // The unlocked list goes along with the id, which is how a skin earned by level becomes a
    // recorded one.
    if (record) record->Set(entry.Skin->id, unlocked);
}

void PlayerSkinUISystem::OnSkinButtonClicked(PlayerSkinButton& button) {
    if (!panel) return;
    auto& entries = panel->currentSkinButtons;
    const auto clicked =
        std::ranges::find_if(entries, [&](const ButtonProperties& entry) { return entry.Button == &button; });
    // A button that is no longer among the entries, such as one left from before a rebuild, is
    // ignored.
    if (clicked == entries.end()) return;
    // Worked out afresh instead of read from the entry's `IsUnlocked`, so a level gained while the
    // panel is open counts.
    const std::vector<std::string> unlocked = UnlockedSkinIDs();
    if (Contains(unlocked, clicked->Skin->id)) {
        // The clicked entry is cleared along with the rest, so Select has to run after this loop.
        for (ButtonProperties& entry : entries) {
            entry.IsSelected = false;
            if (!entry.Button) continue;
            for (SceneObject* effect : entry.Button->selectedEffects) SetActive(effect, false);
        }
        Select(*clicked, unlocked, true);
    } else {
        ShowLocked(*clicked->Skin);
    }
    gameEvent->OnPlaySFXClick();
}

/// The selection and the record stay as they were.
void PlayerSkinUISystem::ShowLocked(const PlayerSkin& skin) {
    // Only the picture changes: closing the panel now still puts on the skin selected before.
    ShowPreview(panel->skinPreviewImage, skin.fullPreview, LOCKED_ALPHA);
    if (Label* text = panel->lockedDescText) {
        text->Object().SetActive(true);
        std::string filled = LOCKED_TEXT;
        // The 3 is the length of the placeholder, and a minimum level of 4 gives "LEVEL 5". The
        // text must keep its placeholder, since `replace` throws when `find` comes back
        // empty-handed.
        filled.replace(filled.find("{0}"), 3, std::to_string(skin.minimumLevel + 1));
        text->text = filled;
    }
    if (panel->animator) panel->animator->Play(STATE_SELECTED_FAILED, SELECTION_LAYER, 0.0f);
}

void PlayerSkinUISystem::TryShowRedBadge(int newLevel) {
    if (!panel || !panel->skinList) return;
    for (const PlayerSkin* skin : panel->skinList->skinList) {
        // The match is exact: a call with level 4 collects skins whose minimum is 4, not those of
        // lower levels. The ids wait here to badge their buttons at the next opening.
        if (skin && skin->minimumLevel == newLevel) panel->newUnlockedSkinIDs.push_back(skin->id);
    }
    // Tests the whole list, so ids left from an earlier level-up still show the badge when this
    // one unlocks nothing.
    if (!panel->newUnlockedSkinIDs.empty()) SetActive(panel->showButtonRedBadge, true);
}

}  // namespace Kelvane
