#pragma once
#include <string>

// The one message the theme files ever show: a theme file of a version this program does not
// read. Its text is Chinese, kept as GBK (code page 936) bytes.
inline const std::string SSkinVersionMessage =
    "\xB4\xCB\xCE\xC4\xBC\xFE\xB0\xE6\xB1\xBE\xB2\xBB\xCD\xAC"  // this file's version differs
    "\r"
    "\xC7\xEB\xC9\xFD\xBC\xB6\xD0\xC2\xB0\xE6\xB1\xBE\x20\x21";  // please upgrade to the new version !

// Where that message goes. The system's shows a message box (Win32); tests install a recording
// one that keeps the texts.
class TThemeMessageBox {
public:
    virtual ~TThemeMessageBox() = default;
    // GbkText is in code page 936, whatever the program's own code page.
    virtual void ShowMessage(const std::string& GbkText) = 0;
};

// The installed message box, else the system's.
TThemeMessageBox& ThemeMessageBox();
// Installs one (null: the system's again) and returns the one it replaces, or null.
TThemeMessageBox* SetThemeMessageBox(TThemeMessageBox* MessageBox);
// The system's, made once; each platform defines it in its own file.
TThemeMessageBox& SystemThemeMessageBox();
