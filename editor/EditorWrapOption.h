#pragma once
#include <string>

#include "editor/NotifyPersistent.h"
#include "framework/core/TypeInfo.h"

// How word wrap cuts a logical line into display rows. The three character lists are Shift-JIS
// and are searched character by character.
class TEditorWrapOption : public TNotifyPersistent {
    TESS_CLASS(TEditorWrapOption)
public:
    static constexpr int MinWrapByte = 20;
    static constexpr int MaxWrapByte = 250;
    static const char* const DefaultFollowStr;
    static const char* const DefaultLeadStr;
    static const char* const DefaultPunctuationStr;

    // The same class: every property, one notification; otherwise the framework's default.
    void Assign(const TPersistent* source) override;

    // The line-end mark may stand after the last column of a full row.
    bool FollowRetMark() const { return FFollowRetMark; }
    void SetFollowRetMark(bool value);
    // Characters of PunctuationStr may hang past the margin.
    bool FollowPunctuation() const { return FFollowPunctuation; }
    void SetFollowPunctuation(bool value);
    // Characters that must not begin a row.
    const std::string& FollowStr() const { return FFollowStr; }
    void SetFollowStr(const std::string& value);
    // Apply the rules of FollowStr and LeadStr.
    bool Leading() const { return FLeading; }
    void SetLeading(bool value);
    // Characters that must not end a row.
    const std::string& LeadStr() const { return FLeadStr; }
    void SetLeadStr(const std::string& value);
    const std::string& PunctuationStr() const { return FPunctuationStr; }
    void SetPunctuationStr(const std::string& value);
    // Break after a delimiter rather than inside a word.
    bool WordBreak() const { return FWordBreak; }
    void SetWordBreak(bool value);
    // The row width in columns, 20 … 250.
    int WrapByte() const { return FWrapByte; }
    void SetWrapByte(int value);

private:
    template <class T>
    void Store(T& field, const T& value);

    bool FFollowRetMark = false;
    bool FFollowPunctuation = false;
    std::string FFollowStr = DefaultFollowStr;
    bool FLeading = false;
    std::string FLeadStr = DefaultLeadStr;
    std::string FPunctuationStr = DefaultPunctuationStr;
    bool FWordBreak = false;
    int FWrapByte = 80;
};

namespace TypeInfos {
inline constexpr TTypeInfo EditorWrapOption = ClassTypeInfo("TEditorWrapOption", &TEditorWrapOption::StaticClass);
}  // namespace TypeInfos
