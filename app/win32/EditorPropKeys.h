#pragma once
#include "app/SettingsFile.h"

class TEditorProp;

// The readable copy of the editor property set that the settings file's [EDITORPROP] holds.
TEditorPropKeys EditorPropKeysOf(const TEditorProp& prop);
