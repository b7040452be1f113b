#pragma once
#include "framework/core/Set.h"
#include "framework/ui/ShortCuts.h"
#include "framework/ui/WinControl.h"

enum class THKModifier { hkShift, hkCtrl, hkAlt, hkExt };
using THKModifiers = TSet<THKModifier>;
// The combinations of modifiers the control refuses, each replaced by the default Modifiers.
enum class THKInvalidKey { hcNone, hcShift, hcCtrl, hcAlt, hcShiftCtrl, hcShiftAlt, hcCtrlAlt, hcShiftCtrlAlt };
using THKInvalidKeys = TSet<THKInvalidKey>;
namespace TypeInfos {
extern const TTypeInfo HKModifier, HKModifiers, HKInvalidKey, HKInvalidKeys;
}

// The system's hot-key field: the user presses a key combination and the field shows and keeps
// it. HotKey is that combination as a shortcut; a combination InvalidKeys names gets Modifiers.
class TCustomHotKey : public TWinControl {
    TESS_CLASS(TCustomHotKey)
public:
    explicit TCustomHotKey(TComponent* owner);

    TShortCut HotKey() const;
    void SetHotKey(TShortCut value);
    THKInvalidKeys InvalidKeys() const { return FInvalidKeys; }
    void SetInvalidKeys(THKInvalidKeys value);
    THKModifiers Modifiers() const { return FModifiers; }
    void SetModifiers(THKModifiers value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;

private:
    void WriteRules();

    TShortCut FHotKey = scAlt | 'A';
    THKInvalidKeys FInvalidKeys{THKInvalidKey::hcNone, THKInvalidKey::hcShift};
    THKModifiers FModifiers{THKModifier::hkAlt};
};

class THotKey : public TCustomHotKey {
    TESS_CLASS(THotKey)
public:
    using TCustomHotKey::TCustomHotKey;
};
