/*
 * Declares the component whose settings and theme bytes the manager reads when it themes a window.
 * The manager picks a component by SkinFormtype and owner window, passes over one that is Empty,
 * and consults Options and SkinControls before it makes a skinner. It reports back through
 * DoFormSkin before a window is themed and through DoSkinChanged after a queued action. Settings
 * are mostly plain public fields, so changing one runs no code by itself.
 */
#pragma once
#include "framework/ui/WinApi.h"

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Component.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/core/Method.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/StringList.h"
#include "theme/data/SkinSettings.h"
#include "theme/data/win32/SkinTheme.h"

class TBitmap;
class TControl;
class TImageList;
class TSkinStore;
class TWinControl;

class TSkinData;
using TOnFormSkin = TEvent<TObject*, std::string, bool&>;
using TOnSkinForm = TEvent<TObject*, HWND, std::string>;
using TOnSkinControl = TEvent<TComponent*, TSkinData*, TControl*, TControl*, std::string, TComponent*&>;

// The theme component a form carries: it keeps a theme file's bytes in the form description,
// decodes them into the theme objects, holds the settings that decide what is themed, and
// registers with the process's theme manager, which applies the theme to windows.
class TSkinData : public TComponent, public TSkinTheme {
    TESS_CLASS(TSkinData)
public:
    explicit TSkinData(TComponent* owner);
    // Defined out of line because unique_ptr members hold TImageList and TBitmap, which are
    // forward-declared above and must be complete types where they are deleted.
    ~TSkinData() override;

    // The three operations the application uses.
    void LoadFromFile(const std::string& fileName);
    void SetActive(bool value);
    void LoadFromCollection(TSkinStore* store, int index);

    void LoadFromStream(TStream& stream);
    bool LoadSkin();
    void UpdateSkin();
    void Install();
    void Uninstall();
    void SkinForm(HWND window);
    void ChangeForm(TWinControl* form);
    void EnableSkin(bool value);
    // The manager passes doSkin already set by its Options filter; the value it holds on return
    // decides whether the window is themed.
    void DoFormSkin(HWND window, const std::string& className, bool& doSkin);
    // The manager's timer calls this once a queued action has run.
    void DoSkinChanged();
    void AddNestForm(TWinControl* form, TWinControl* nested);
    void UpdateSkinControl(TWinControl* form, TControl* control);
    void UpdateMenu(TWinControl* form);
    void UpdateMainMenu(bool value);
    void DeleteGraphicControl(TWinControl* form, TControl* control);
    void InstallThread(DWORD threadId);
    void UnInstallThread(DWORD threadId);
    void DoDebug(const std::string& text);
    std::string GetFileName(const std::string& name) const;
    void ChangeProperty(TObject* object, const std::string& propertyName, const std::string& value);
    bool GetScrollBarInfo(HWND window, LONG objectId, SCROLLBARINFO& info) const;
    void CreateCaptionFont();
    void GetAppIcon();

    void Loaded() override;
    void DefineProperties(TFiler& filer) override;

    // Published settings.
    bool Active() const { return FActive; }
    std::int32_t DisableTag = 99;
    // AddMenu tests this set through MenuKindAllows before it makes a menu skinner.
    TSkinControlTypes SkinControls = DefaultSkinControls();
    // Read through the manager's MainSkinData: OnBeforeSkin filters windows by it, and
    // xoMDIChildBorder keeps SetMDIMax from restyling MDI children.
    TSkinOptions Options = DefaultSkinOptions;
    TStrings* Skin3rd() const { return FSkin3rd.get(); }
    // Assigns into the list already owned here, so a pointer obtained from Skin3rd() stays valid.
    // FSkin3rd must exist by then.
    void SetControlList(TStrings* value) { FSkin3rd->Assign(value); }
    const std::string& SkinFile() const { return FSkinFile; }
    std::string SkinStore() const;
    // The value is dropped, so assigning this property changes nothing.
    void SetSkinStore(const std::string&) {}
    // The first sfMainform component added becomes the manager's MainSkinData; with
    // sfOnlyThisForm, a queued action is limited to a single form.
    TSkinFormType SkinFormtype = TSkinFormType::sfMainform;
    std::string Version() const { return "4.42.12.06"; }
    void SetVersion(const std::string&) {}
    bool MenuUpdate = true;
    bool MenuMerge = false;
    TOnFormSkin OnFormSkin;
    TNotifyEvent OnSkinChanged;
    TOnSkinControl OnSkinControl;
    TOnSkinForm OnBeforeSkinForm;
    TOnSkinForm OnAfterSkinForm;

    // The rest of the component's state.
    TMemoryStream& SkinStream() { return FSkinStream; }
    bool Empty = true;  // no theme decoded yet: nothing is themed with this component
    TWinContainers Containers = AllWinContainers();
    // This accessor and the two below lend a pointer the component still owns; it is null while
    // nothing has been created.
    TImageList* MenuGlyphs() const { return FMenuGlyphs.get(); }
    TBitmap* AppIcon() const { return FAppIcon.get(); }
    TFont* CaptionFont() const { return FCaptionFont.get(); }
    int MaxWidth = 0;
    int MaxHeight = 0;
    bool MainMenuUpdate = true;
    TStringList* DebugLines = nullptr;
    HWND SkinningWindow = nullptr;

private:
    bool Designing() const { return ComponentState().Contains(TComponentStateFlag::csDesigning); }
    bool Reading() const { return ComponentState().Contains(TComponentStateFlag::csLoading); }
    void InitControlList();
    void ReadData(TStream& stream);
    void WriteData(TStream& stream);
    void ReplaceThemeStream(TStream& source);

    bool FActive = false;
    std::string FSkinFile;
    std::unique_ptr<TStringList> FSkin3rd;
    TMemoryStream FSkinStream;
    std::unique_ptr<TImageList> FMenuGlyphs;
    std::unique_ptr<TBitmap> FAppIcon;
    std::unique_ptr<TFont> FCaptionFont;
};

// Lets stored form descriptions name the theme component and the store.
void RegisterSkinDataClasses();
