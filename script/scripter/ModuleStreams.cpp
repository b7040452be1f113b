// Compiled modules: saving a module's record and loading it, from another stream into the
// module's image and from the image into the program, relocated to where it lands. Records come
// from files, so everything read is checked before the engine uses it.
#include "script/scripter/ModuleStreams.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/FileNames.h"
#include "framework/core/FileStream.h"
#include "framework/core/FilerErrors.h"
#include "framework/core/Format.h"
#include "framework/core/MemoryStream.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStreams.h"
#include "script/engine/LoadUndo.h"
#include "script/engine/Operations.h"
#include "script/scripter/BaseScripter.h"

namespace {

// Size, version and extra-data position.
constexpr std::int64_t kRecordHead = 12;
// More placeholder lines than this are no module's.
constexpr std::int32_t kMaxLines = 1 << 22;

[[noreturn]] void Corrupt() { throw TZOVOrovuzFailure("Corrupt compiled module"); }

[[noreturn]] void WrongVersion(std::int32_t version) {
    throw TZOVOrovuzFailure(Format("Incorrect compiled module version %s. Expected %s",
                                   {std::to_string(version), std::to_string(vovCompiledModuleVersion)}));
}

// The module header as stored.
struct TModuleHeader {
    std::string Name;
    std::string FileName;
    std::string LanguageName;
    std::int32_t LineCount = 0;
    TVOVIds Namespaces{false};
    std::int32_t S1 = 0, S2 = 0, P1 = 0, P2 = 0, C1 = 0, C2 = 0;
};

void SaveHeader(const TVOVModule& module, TStream& stream) {
    SaveString(module.Name, stream);
    SaveString(module.FileName, stream);
    SaveString(module.LanguageName, stream);
    SaveInteger(module.Count(), stream);
    module.Namespaces.SaveToStream(stream);
    for (std::int32_t n : {module.S1, module.S2, module.P1, module.P2, module.C1, module.C2}) SaveInteger(n, stream);
}

// An id list whose count the rest of the stream cannot hold is damaged.
void LoadIds(TStream& stream, TVOVIds& ids) {
    const std::int64_t at = stream.Position();
    const std::int32_t count = LoadInteger(stream);
    if (count < 0 || static_cast<std::int64_t>(count) * 4 > stream.Size() - stream.Position()) Corrupt();
    stream.SetPosition(at);
    ids.LoadFromStream(stream);
}

TModuleHeader LoadHeader(TStream& stream) {
    TModuleHeader header;
    header.Name = LoadString(stream);
    header.FileName = LoadString(stream);
    header.LanguageName = LoadString(stream);
    header.LineCount = LoadInteger(stream);
    LoadIds(stream, header.Namespaces);
    for (std::int32_t* n : {&header.S1, &header.S2, &header.P1, &header.P2, &header.C1, &header.C2})
        *n = LoadInteger(stream);
    if (header.Name.empty() || header.LineCount < 0 || header.LineCount > kMaxLines) Corrupt();
    return header;
}

// Where the module's symbols, rows and class records go, and the deltas that move them there.
struct TPlacement {
    std::int32_t IDDelta = 0;
    std::int32_t RowDelta = 0;
    std::int32_t FirstRow = 0;
    std::int32_t LastRow = 0;
    std::int32_t FirstID = 0;
    std::int32_t LastID = 0;
    bool HasRow(std::int32_t row) const { return row >= FirstRow && row <= LastRow; }
    bool HasID(std::int32_t id) const { return id >= FirstID && id <= LastID; }
};

void CheckRanges(const TModuleHeader& header, std::int32_t reservedIDs) {
    if (header.S1 <= reservedIDs || header.S2 < header.S1 - 1 || header.P1 < 1 || header.P2 < header.P1 - 1 ||
        header.C1 < 0 || header.C2 < header.C1 - 1)
        Corrupt();
}

// The code piece's first and last rows, without reading further.
std::pair<std::int32_t, std::int32_t> PeekCodeRange(TStream& stream) {
    const std::int64_t at = stream.Position();
    const std::int32_t from = LoadInteger(stream);
    const std::int32_t to = LoadInteger(stream);
    stream.SetPosition(at);
    return {from, to};
}

}  // namespace

std::int32_t GetCompiledModuleVersion(TStream& stream) {
    if (stream.Position() != 0) throw Exception("Stream position must be equal 0");
    LoadInteger(stream);
    LoadInteger(stream);
    const std::int32_t version = LoadInteger(stream);
    stream.SetPosition(0);
    return version;
}

std::int32_t GetExtraDataPos(TStream& stream) {
    if (stream.Position() != 0) throw Exception("Stream position must be equal 0");
    LoadInteger(stream);
    LoadInteger(stream);
    const std::int32_t version = LoadInteger(stream);
    if (version != vovCompiledModuleVersion) WrongVersion(version);
    const std::int32_t position = LoadInteger(stream);
    stream.SetPosition(0);
    return position;
}

void TVOVBaseScripter::SaveCompiledModuleToStream(TVOVModule& module, TStream& stream) {
    const std::int64_t start = stream.Position();
    SaveInteger(0, stream);
    SaveInteger(vovCompiledModuleVersion, stream);
    SaveInteger(0, stream);
    SaveHeader(module, stream);
    if (OnWriteExtraData) {
        const std::int64_t extra = stream.Position();
        stream.SetPosition(start + 8);
        SaveInteger(static_cast<std::int32_t>(extra), stream);
        stream.SetPosition(extra);
        OnWriteExtraData(FOwner, stream, module.Name);
    }
    Rows.SaveToStream(stream, module.P1, module.P2);
    Symbols.SaveToStream(stream, module.S1, module.S2, *this);
    TVOVIds entryRows;
    if (const TVOVClassRec* root = Classes.FindClass(Symbols.RootNamespaceID()))
        for (int i = 0; i < root->StaticInitList.Count(); ++i) {
            const std::int32_t row = root->StaticInitList.GetID(i);
            if (row >= module.P1 && row <= module.P2) entryRows.Add(row);
        }
    entryRows.SaveToStream(stream);
    DefaultParameters.SaveToStream(stream);
    const std::int64_t end = stream.Position();
    stream.SetPosition(start);
    SaveInteger(static_cast<std::int32_t>(end - start), stream);
    stream.SetPosition(end);
}

namespace {

// The module text of a loaded header: the host's, the file's, or one placeholder line per
// stored line, so error lines stay where they were.
void ObtainText(TVOVBaseScripter& engine, const TModuleHeader& header, TStringList& lines) {
    if (engine.OnLoadSourceCode) {
        std::string source;
        engine.OnLoadSourceCode(engine.Owner(), header.Name, header.FileName, source);
        lines.SetTextStr(source);
    } else if (!header.FileName.empty() && FileExists(header.FileName)) {
        lines.LoadFromFile(header.FileName);
    } else {
        // Room for every line at once: grown a quarter at a time, a list of a million lines would
        // be moved dozens of times over.
        lines.SetCapacity(header.LineCount);
        for (std::int32_t i = 0; i < header.LineCount; ++i) lines.Add("##" + std::to_string(i) + "##");
    }
}

void TakeHeader(TVOVModule& module, const TModuleHeader& header, const TStringList& lines) {
    module.Name = header.Name;
    module.FileName = header.FileName;
    module.LanguageName = header.LanguageName;
    module.Clear();
    module.SetCapacity(lines.Count());
    module.AddStrings(&lines);
    module.IsSource = false;
}

}  // namespace

void TVOVBaseScripter::LoadCompiledModuleFromStream(TVOVModule& module, TStream& stream) {
    if (&stream == module.CompiledStream.get()) {
        LoadCompiledModule(module);
        return;
    }
    // A foreign stream: the record becomes the module's image.
    const std::int64_t start = stream.Position();
    const std::int32_t size = LoadInteger(stream);
    if (size < kRecordHead || size > stream.Size() - start) Corrupt();
    // The version is looked at when the image is loaded into the program.
    LoadInteger(stream);
    LoadInteger(stream);
    const TModuleHeader header = LoadHeader(stream);
    if (stream.Position() > start + size) Corrupt();
    TStringList lines;
    ObtainText(*this, header, lines);
    auto image = std::make_unique<TMemoryStream>();
    stream.SetPosition(start);
    image->CopyFrom(stream, size);
    image->SetPosition(0);
    TakeHeader(module, header, lines);
    module.Namespaces.Clear();
    for (int i = 0; i < header.Namespaces.Count(); ++i) module.Namespaces.Add(header.Namespaces.GetID(i));
    module.S1 = header.S1;
    module.S2 = header.S2;
    module.P1 = header.P1;
    module.P2 = header.P2;
    module.C1 = header.C1;
    module.C2 = header.C2;
    module.CompiledStream = std::move(image);
    stream.SetPosition(start + size);
}

std::vector<std::string> TVOVBaseScripter::AddCompiledModules(TStream& stream) {
    const std::int32_t count = LoadInteger(stream);
    if (count < 0 || count * kRecordHead > stream.Size() - stream.Position()) Corrupt();
    // Every record is read before any module joins the list.
    std::vector<std::unique_ptr<TVOVModule>> loaded;
    for (std::int32_t i = 0; i < count; ++i) {
        auto module = std::make_unique<TVOVModule>(this, "", "");
        LoadCompiledModuleFromStream(*module, stream);
        loaded.push_back(std::move(module));
    }
    std::vector<std::string> names;
    for (std::unique_ptr<TVOVModule>& source : loaded) {
        TVOVModule& module = *Modules.GetModule(Modules.Add(source->Name, source->LanguageName));
        module.LanguageName = source->LanguageName;
        module.FileName = source->FileName;
        module.Clear();
        module.SetCapacity(source->Count());
        module.AddStrings(source.get());
        module.IsSource = false;
        module.Namespaces.Clear();
        for (int i = 0; i < source->Namespaces.Count(); ++i) module.Namespaces.Add(source->Namespaces.GetID(i));
        module.S1 = source->S1;
        module.S2 = source->S2;
        module.P1 = source->P1;
        module.P2 = source->P2;
        module.C1 = source->C1;
        module.C2 = source->C2;
        module.CompiledStream = std::move(source->CompiledStream);
        names.push_back(module.Name);
    }
    return names;
}

void TVOVBaseScripter::LoadCompiledModule(TVOVModule& module) {
    if (!module.CompiledStream) Corrupt();
    TMemoryStream& stream = *module.CompiledStream;
    stream.SetPosition(0);
    const std::int32_t size = LoadInteger(stream);
    const std::int32_t version = LoadInteger(stream);
    if (version != vovCompiledModuleVersion) WrongVersion(version);
    if (size < kRecordHead || size > stream.Size()) Corrupt();
    const std::int32_t extraPosition = LoadInteger(stream);
    const TModuleHeader header = LoadHeader(stream);
    CheckRanges(header, Symbols.RootNamespaceID());
    TStringList lines;
    ObtainText(*this, header, lines);
    if (extraPosition != 0 && !OnReadExtraData) throw TZOVOrovuzFailure("Compiled module has extra data");
    if (OnReadExtraData) OnReadExtraData(FOwner, stream, header.Name);

    TPlacement place;
    place.IDDelta = Symbols.Card() + 1 - header.S1;
    place.RowDelta = Rows.Card + 1 - header.P1;
    place.FirstID = header.S1 + place.IDDelta;
    place.LastID = header.S2 + place.IDDelta;
    place.FirstRow = header.P1 + place.RowDelta;
    place.LastRow = header.P2 + place.RowDelta;
    const std::int32_t moduleIndex = Modules.IndexOf(module.Name);

    // The code piece is loaded last, once the symbols it names are in the table; until then it
    // is only read past.
    const std::int64_t codeAt = stream.Position();
    if (PeekCodeRange(stream) != std::make_pair(header.P1, header.P2)) Corrupt();
    TVOVCode::SkipPiece(stream);
    const int firstClass = Classes.Count();
    TVOVLoadUndo undo(*this);
    TVOVIds entryRows;
    TDefaultParameterList defaults;
    std::int32_t forwardID = 0;
    TVOVNameIndexMap names;
    try {
        forwardID = Symbols.LoadFromStream(stream, place.IDDelta, place.RowDelta, *this, undo, names);
        if (Symbols.Card() != place.LastID) Corrupt();
        LoadIds(stream, entryRows);
        for (int i = 0; i < entryRows.Count(); ++i) {
            entryRows.PutID(i, entryRows.GetID(i) + place.RowDelta);
            if (!place.HasRow(entryRows.GetID(i))) Corrupt();
        }
        defaults.LoadFromStream(stream);
        if (stream.Position() != size) Corrupt();
        for (int i = 0; i < header.Namespaces.Count(); ++i)
            if (header.Namespaces.GetID(i) > Symbols.RootNamespaceID() &&
                !place.HasID(header.Namespaces.GetID(i) + place.IDDelta))
                Corrupt();
        // Rows the loaded symbols and classes start at must lie in the module's rows.
        const auto checkRow = [&](std::int32_t row) {
            if (row != 0 && !place.HasRow(row)) Corrupt();
        };
        for (std::int32_t id = place.FirstID; id <= place.LastID; ++id)
            if (Symbols.GetKind(id) == KindSUB) {
                Variant value;
                Symbols.GetVariant(id, value);
                checkRow(value.VType == varInteger ? value.VInteger : 0);
            }
        for (int i = firstClass; i < Classes.Count(); ++i) {
            const TVOVClassRec& record = *Classes.GetRecord(i);
            for (int r = 0; r < record.StaticInitList.Count(); ++r) checkRow(record.StaticInitList.GetID(r));
            for (int m = 0; m < record.MemberList.Count(); ++m) checkRow(std::abs(record.MemberList.GetRecord(m)->InitPos));
        }
        if (const TVOVClassRec* root = Classes.FindClass(Symbols.RootNamespaceID()))
            for (int m = 0; m < root->MemberList.Count(); ++m)
                if (root->MemberList.GetRecord(m)->ID >= place.FirstID) checkRow(std::abs(root->MemberList.GetRecord(m)->InitPos));
        stream.SetPosition(codeAt);
        forwardID = std::max(forwardID, Rows.LoadFromStream(stream, place.RowDelta, place.IDDelta, names));
    } catch (const EReadError&) {
        undo.Undo();
        throw;
    } catch (const TZOVOrovuzFailure&) {
        undo.Undo();
        throw;
    } catch (const Exception&) {
        // A name of a host definition that does not exist, and the like.
        undo.Undo();
        Corrupt();
    } catch (...) {
        undo.Undo();
        throw;
    }

    // Loaded: nothing can fail from here on.
    LoadedForwardID = std::max(LoadedForwardID, forwardID);
    TakeHeader(module, header, lines);
    module.Namespaces.Clear();
    for (int i = 0; i < header.Namespaces.Count(); ++i) {
        const std::int32_t id = header.Namespaces.GetID(i);
        module.Namespaces.Add(id > Symbols.RootNamespaceID() ? id + place.IDDelta : id);
    }
    if (TVOVClassRec* root = Classes.FindClass(Symbols.RootNamespaceID())) {
        for (int i = 0; i < entryRows.Count(); ++i) root->StaticInitList.Add(entryRows.GetID(i));
        // A module compiled as the program runs its globals where they stand; used by another
        // program its main code never runs, so static initialisation starts them instead.
        if (moduleIndex > 0)
            for (int m = 0; m < root->MemberList.Count(); ++m) {
                TVOVMemberRec* member = root->MemberList.GetRecord(m);
                if (member->ID >= place.FirstID && member->InitPos < 0) member->InitPos = -member->InitPos;
            }
    }
    // Defaults of this module only, so those of modules loaded before stay.
    for (int i = 0; i < defaults.Count(); ++i) {
        const TDefaultParameterRec& rec = defaults.GetRecord(i);
        if (rec.SubID < header.S1 || rec.SubID > header.S2 || rec.ParamID < header.S1 || rec.ParamID > header.S2) continue;
        DefaultParameters.AddParameter(rec.SubID + place.IDDelta, rec.ParamID + place.IDDelta, rec.Value);
    }
    // The module may stand at another place in this engine's list than where it was saved.
    for (std::int32_t row = place.FirstRow; row <= place.LastRow; ++row)
        if (Rows.Row(row).Op == OP_SEPARATOR) Rows.Row(row).Arg1 = moduleIndex;
    Rows.RowsRewritten();
    for (std::int32_t id = place.FirstID; id <= place.LastID; ++id)
        if (Symbols.Rec(id).Module >= 0) Symbols.Rec(id).Module = moduleIndex;
    for (int i = firstClass; i < Classes.Count(); ++i) Classes.GetRecord(i)->ModuleID = moduleIndex;
    module.S1 = place.FirstID;
    module.S2 = place.LastID;
    module.P1 = place.FirstRow;
    module.P2 = place.LastRow;
    module.C1 = firstClass + 1;
    module.C2 = Classes.Count();
    PrecompiledCodeLoaded = true;
}

bool TVOVBaseScripter::IsCompiledScript(const std::string& fileName) {
    const std::string fullName = FindFullName(fileName);
    if (fullName.empty()) return false;
    try {
        TFileStream file(fullName, fmOpenRead | fmShareDenyNone);
        if (file.Size() < kRecordHead) return false;
        const auto count = static_cast<std::uint32_t>(LoadInteger(file));
        LoadInteger(file);
        return count >= 1 && count <= 31 && LoadInteger(file) == vovCompiledModuleVersion;
    } catch (const Exception&) {
        return false;
    }
}

void TVOVBaseScripter::CheckLoadedIDs() const {
    if (LoadedForwardID > Symbols.Card()) Corrupt();
}
