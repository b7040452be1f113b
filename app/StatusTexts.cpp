/*
 * Works out which character and line codes a save uses and builds the Shift-JIS texts for the
 * status panels. The Shown functions pass a known page code through and otherwise ask the Saved
 * functions, whose numbers the text functions then turn into labels. MessageText looks up the
 * file's time and leaves its layout to FileDateText.
 */
#include "app/StatusTexts.h"

#include <cstdio>

#include "framework/platform/FileInfo.h"
#include "textlib/codes/CodeNumbers.h"

using namespace codes;

int SavedCharCode(int pageCode, int writeCharCodeSetting) {
    switch (writeCharCodeSetting) {
    // Only this setting looks at the page: a UTF-8 page stays UTF-8 with 1 but becomes EUC with 4.
    case 1: return pageCode;
    case 3: return CODE_JIS83;
    case 4: return CODE_EUC;
    case 5: return CODE_UTF16LE;
    case 6: return CODE_UTF16BE;
    case 7: return CODE_UTF8;
    case 8: return CODE_UTF8N;
    default: return CODE_SJIS;
    }
}

int SavedLineCode(int pageLineCode, int writeLineCodeSetting) {
    switch (writeLineCodeSetting) {
    case 1: return pageLineCode;
    case 3: return RC_CR;
    case 4: return RC_LF;
    default: return RC_CRLF;
    }
}

int ShownCharCode(int pageCode, int writeCharCodeSetting) {
    // With setting 1 an unset page code comes back as 0, which CharCodeText labels Shift-JIS
    // through its default.
    return pageCode == 0 ? SavedCharCode(0, writeCharCodeSetting) : pageCode;
}

int ShownLineCode(int pageLineCode, int writeLineCodeSetting) {
    return pageLineCode == 0 ? SavedLineCode(0, writeLineCodeSetting) : pageLineCode;
}

// 【 and 】 around each name, in Shift-JIS.
#define BRACKETED(name) "\x81y" name "\x81z"

std::string CharCodeText(int charCode) {
    switch (charCode) {
    case CODE_JIS83: return BRACKETED("JIS");
    case CODE_EUC: return BRACKETED("EUC");
    case CODE_UTF16LE: return BRACKETED("UnicodeLittleEndian");
    case CODE_UTF16BE: return BRACKETED("UnicodeBigEndian");
    case CODE_UTF8: return BRACKETED("UTF8");
    case CODE_UTF8N: return BRACKETED("UTF8N");
    default: return BRACKETED("Shift-JIS");
    }
}

std::string LineCodeText(int lineCode) {
    switch (lineCode) {
    case RC_CR: return BRACKETED("CR");
    case RC_LF: return BRACKETED("LF");
    default: return BRACKETED("CR+LF");
    }
}

// Here 3 is HTML and 4 is SQL, while TStoredComponents holds SQL at 3 and HTML at 4, so a file
// type is no index into its fountains.
std::string FileTypeText(int fileType) {
    switch (fileType) {
    case 1: return BRACKETED("C/C++");
    case 2: return BRACKETED("Pascal/Delphi");
    case 3: return BRACKETED("HTML");
    case 4: return BRACKETED("SQL");
    case 5: return BRACKETED("RUBY");
    default: return BRACKETED("TEXT");
    }
}

std::string FileDateText(const platform::LocalTime* modified) {
    std::string date, time;
    if (modified) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", modified->Year, modified->Month, modified->Day);
        date = buffer;
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", modified->Hour, modified->Minute, modified->Second);
        time = buffer;
    }
    // Some second bytes are written as plain letters. A digit or a letter from A to F right after
    // a hex escape would be read as part of it, so such a byte needs its own escape.
    return "\x8dX\x90V\x93\xfa\x81y" + date + " " + time + "\x81z";  // 更新日【 … 】
}

std::string MessageText(const std::string& path) {
    if (path.empty()) return "\x90V\x82\xb5\x82\xa2\x83y\x81[\x83W";  // 新しいページ
    platform::LocalTime modified;
    // The time is passed on only when the lookup succeeded; otherwise the null pointer leaves the
    // brackets without a date.
    return FileDateText(platform::FileModifiedTime(path, modified) ? &modified : nullptr);
}
