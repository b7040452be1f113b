/*
 * Keeps each form skinner's list of control skinners free of duplicates, and takes dying form and
 * menu skinners out of the manager's lists while a manager exists.
 */
#include "theme/data/win32/Skinners.h"

#include <algorithm>

#include "theme/data/win32/SkinManage.h"

namespace {
TSkinnerFactory* TheFactory = nullptr;
}  // namespace

const TClassInfo& TFormSkinner::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TFormSkinner>("TFormSkinner", &TComponent::StaticClass());
    return info;
}

TFormSkinner::~TFormSkinner() {
    if (SkinManager) SkinManager->ForgetSkinner(this);
}

// True means the skinner was already listed; false means it was added now.
bool TFormSkinner::AddControlList(TSkinControl* skinner) {
    if (std::find(ControlList.begin(), ControlList.end(), skinner) != ControlList.end()) return true;
    ControlList.push_back(skinner);
    return false;
}

void TFormSkinner::DeleteControl(TSkinControl* skinner) {
    // Searches from the back; the std::next before base() makes the forward iterator point at the
    // found element, not the one after it.
    auto found = std::find(ControlList.rbegin(), ControlList.rend(), skinner);
    if (found != ControlList.rend()) ControlList.erase(std::next(found).base());
}

TMenuSkinner::~TMenuSkinner() {
    if (SkinManager) SkinManager->ForgetMenu(this);
}

void SetSkinnerFactory(TSkinnerFactory* factory) { TheFactory = factory; }

TSkinnerFactory* SkinnerFactory() { return TheFactory; }
