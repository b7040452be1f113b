/*
 * Writes the class list as plain text for debugging. DumpText joins one block per record in list
 * order, and Dump puts the same text into a file. Within a block, DumpRecord goes through the
 * members once per section, so they are grouped by kind but keep their list order. The records are
 * only read, and links not yet made are simply left out.
 */
#include <string>

#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/EngineTextFiles.h"
#include "script/engine/NameList.h"
#include "script/engine/SymbolTable.h"

namespace {

// "[", the id right-aligned in 4 characters, "]".
std::string Bracketed(std::int32_t id) { return "[" + Norm(std::to_string(id), 4) + "]"; }

// A member's name: its symbol's, a host property's definition name, else its key.
std::string MemberName(const TVOVMemberList& list, int i, const TVOVSymbolTable& symbols) {
    const TVOVMemberRec* member = list.GetRecord(i);
    if (member->ID != 0) return symbols.GetName(member->ID);
    if (member->Definition) return member->Definition->Name;
    return symbols.NameList().Get(list.GetNameID(i));
}

// An accessor's name; none for id 0.
std::string AccessorName(std::int32_t id, const TVOVSymbolTable& symbols) { return id ? symbols.GetName(id) : ""; }

// The marks follow in a fixed order, so a static script member gives " static [SOURCE]". Only the
// property section asks for the imported mark.
std::string Marks(const TVOVMemberRec& member, bool withImported) {
    std::string marks;
    if (member.IsStatic()) marks += " static";
    if (withImported && member.IsImported()) marks += " imported";
    if (member.IsScriptMember) marks += " [SOURCE]";
    return marks;
}

// Appends to `out` rather than returning a string, so one buffer grows over the whole list. The
// leading line break sets a blank line between blocks.
void DumpRecord(const TVOVClassRec& record, const TVOVSymbolTable& symbols, std::string& out) {
    const TVOVMemberList& members = record.MemberList;
    out += "\r\n" + record.Name + Bracketed(record.ClassID) + "\r\n";
    out += std::string(35, '*') + "\r\n";
    if (record.Ancestor) out += "Ancestor: " + record.Ancestor->Name + Bracketed(record.Ancestor->ClassID) + "\r\n";
    if (record.OwnerRec) out += "Owner: " + record.OwnerRec->Name + Bracketed(record.OwnerRec->ClassID) + "\r\n";
    out += "Fields:\r\n";
    for (int i = 0; i < members.Count(); ++i) {
        const TVOVMemberRec& m = *members.GetRecord(i);
        if (m.Kind != KindVAR && m.Kind != KindCONST) continue;
        out += Bracketed(m.ID) + MemberName(members, i, symbols) + " Init: " + std::to_string(m.InitPos) + Marks(m, false) + "\r\n";
    }
    out += "Methods:\r\n";
    for (int i = 0; i < members.Count(); ++i) {
        const TVOVMemberRec& m = *members.GetRecord(i);
        if (m.Kind == KindSUB) out += Bracketed(m.ID) + MemberName(members, i, symbols) + Marks(m, false) + "\r\n";
    }
    out += "Properties:\r\n";
    for (int i = 0; i < members.Count(); ++i) {
        const TVOVMemberRec& m = *members.GetRecord(i);
        if (m.Kind != KindPROP) continue;
        // Names are set to 10 characters to keep the columns aligned. A property without a reader
        // shows "[   0]" and a blank name there, so the columns stay in place.
        out += Bracketed(m.ID) + Norm(MemberName(members, i, symbols), 10) + " ReadID = " + Bracketed(m.ReadID) +
               Norm(AccessorName(m.ReadID, symbols), 10) + " WriteID = " + Bracketed(m.WriteID) +
               Norm(AccessorName(m.WriteID, symbols), 10) + Marks(m, true) + "\r\n";
    }
    out += "Nested classes:\r\n";
    for (int i = 0; i < members.Count(); ++i) {
        const TVOVMemberRec& m = *members.GetRecord(i);
        // Marks is not used here, so a nested class that comes from a script carries no [SOURCE]
        // mark.
        if (m.Kind == KindTYPE) out += Bracketed(m.ID) + MemberName(members, i, symbols) + (m.IsStatic() ? " static" : "") + "\r\n";
    }
}

}  // namespace

std::string TVOVClassList::DumpText() const {
    std::string out;
    for (int i = 0; i < Count(); ++i) DumpRecord(*GetRecord(i), FScripter.SymbolTable(), out);
    return out;
}

void TVOVClassList::Dump(const std::string& fileName) const {
    std::string text = DumpText();
    // The text ends in "\r\n", which would leave an empty last line once the writer adds its own.
    // An empty list gives an empty text, hence the size test.
    if (text.size() >= 2) text.resize(text.size() - 2);  // the file writer ends the last line
    SaveStringToTextFile(text, fileName);
}
