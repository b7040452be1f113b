// The converters share one walk over the form's lines; the languages differ only in the text
// each piece is written as, chosen per piece below.
#include "script/engine/FormToScript.h"

#include <memory>
#include <vector>

#include "framework/core/Properties.h"
#include "framework/core/Stream.h"
#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"
#include "script/engine/FormLines.h"

namespace {

enum TFormLanguage { flVuvEdevad, flDezA, flZodOvavo, flVezAderAzarir };

bool ContainsText(std::string_view text, std::string_view part) {
    return UpperCase(text).find(UpperCase(part)) != std::string::npos;
}

// `text` with the first occurrence of `part` (any case) replaced by `by`.
std::string ReplaceFirstText(const std::string& text, std::string_view part, std::string_view by) {
    // The position found in the upper-cased copy is used on the original text, so this relies on
    // UpperCase keeping the length.
    const std::size_t at = UpperCase(text).find(UpperCase(part));
    if (at == std::string::npos) return text;
    return text.substr(0, at) + std::string(by) + text.substr(at + part.size());
}

// Turns each apostrophe into a double quote, doubled ones included, so 'it''s' becomes "it""s".
std::string DoubleQuoted(std::string text) {
    for (char& c : text)
        if (c == '\'') c = '"';
    return text;
}

// The walk starts at the class itself, so a class counts as deriving from its own name; a null
// class gives false.
bool DerivesFrom(TClass cls, std::string_view ancestorName) {
    for (TClass c = cls; c; c = c->Parent)
        if (SameText(c->Name, ancestorName)) return true;
    return false;
}

// One conversion: the state of the two passes and the lines collected for insertion.
class TFormConverter {
public:
    // Loads the form and finds its name and class before anything is written, since the class
    // header needs both. The output and the unit source are kept by reference and pointer, so they
    // must outlive the converter.
    TFormConverter(TFormLanguage language, const std::string& fileName, TStream& stream, const TStrings* usedNames,
                   TStrings& output, bool asUnit, const TStrings* unitSource)
        : FLang(language), FOut(output), FAsUnit(asUnit), FUnitSource(unitSource) {
        // "Main.dfm" gives the unit name "Main"; a name without a dot is taken whole.
        const std::size_t dot = fileName.find('.');
        FUnitName = dot == std::string::npos ? fileName : fileName.substr(0, dot);
        stream.SetPosition(0);
        FLines.LoadFromStream(stream);
        // Blank names are left out here, so the uses clause can tell from the count alone which
        // name is last and whether there is a clause at all.
        if (usedNames)
            for (int i = 0; i < usedNames->Count(); ++i)
                if (!Trim(usedNames->Strings(i)).empty()) FUsedNames.push_back(Trim(usedNames->Strings(i)));
        // Each line gets a new classifier and is judged by itself. The search stops at the first
        // object line even if it has no colon; the form's name and class then stay empty.
        for (int i = 0; i < FLines.Count(); ++i) {
            TFormLineClassifier classifier;
            if (classifier.Classify(FLines.Strings(i)) != flkObjectStart) continue;
            const std::string rest = Trim(Trim(FLines.Strings(i)).substr(6));
            const std::size_t colon = rest.find(':');
            if (colon != std::string::npos) {
                FFormName = Trim(rest.substr(0, colon));
                FFormClass = Trim(rest.substr(colon + 1));
            }
            break;
        }
    }

    // Runs once per converter, as depth, indent and collected lines are not reset. The classes are
    // registered first because ObjectStart looks them up by name. The late insertions go from the
    // bottom up: FAnchor lies below FDeclarationsAt, so putting in the binary variable first
    // leaves the declaration position valid. vezAderAzarir gets no class text, so it has no place
    // for declarations.
    void Convert() {
        RegisterUsedClasses();
        WriteUnitStartAndUses();
        DeclarationPass();
        WriteConstructorStart();
        ConstructionPass();
        WriteConstructorEnd();
        if (FBinaryMet) Insert(FAnchor, BinaryVariable());
        if (FLang != flVezAderAzarir)
            for (std::size_t i = 0; i < FDeclarations.size(); ++i) Insert(FDeclarationsAt + static_cast<int>(i), FDeclarations[i]);
        WriteFormVariableAndUnitEnd();
    }

private:
    void Out(const std::string& line) { FOut.Add(line); }
    void Insert(int at, const std::string& line) { FOut.Insert(at, line); }

    // The name by which the constructor's code refers to the form; it becomes the owner and parent
    // of the components placed directly on the form.
    std::string SelfName() const {
        switch (FLang) {
            case flVuvEdevad: return "Self";
            case flZodOvavo: return "Me";
            default: return "this";
        }
    }

    // The names A and B give "uses", "  A," and "  B;" on three lines, or a single Imports line in
    // zodOvavo. For the languages with a namespace, its opening line is left to WriteClassHeader,
    // so it follows these names.
    void WriteUnitStartAndUses() {
        if (FLang == flVuvEdevad && FAsUnit) {
            Out("unit " + FUnitName + ";");
            Out("interface");
        }
        if (FUsedNames.empty()) return;
        if (FLang == flZodOvavo) {
            std::string line = "Imports ";
            for (std::size_t i = 0; i < FUsedNames.size(); ++i) line += (i ? "," : "") + std::string("  ") + FUsedNames[i];
            Out(line);
            return;
        }
        Out(FLang == flVuvEdevad ? "uses" : "using");
        for (std::size_t i = 0; i < FUsedNames.size(); ++i)
            Out("  " + FUsedNames[i] + (i + 1 == FUsedNames.size() ? ";" : ","));
    }

    // Depth counting only: the class header (and the component fields of vuvEdevad).
    void DeclarationPass() {
        if (FLang == flVuvEdevad) Out("type");
        // A classifier of its own, because this pass and the later one both start at the first
        // line and the open-block state must start empty too.
        TFormLineClassifier classifier;
        int depth = 0;
        std::string indent;
        for (int i = 0; i < FLines.Count(); ++i) {
            const TFormLineKind kind = classifier.Classify(FLines.Strings(i));
            if (kind == flkObjectStart) {
                ++depth;
                if (depth == 1) {
                    indent = "  ";
                    WriteClassHeader(indent);
                } else if (FLang == flVuvEdevad) {
                    // Nested components are listed flat, whatever their depth: "object Button1:
                    // TButton" becomes the field "Button1: TButton;".
                    Out(indent + "  " + Trim(Trim(FLines.Strings(i)).substr(6)) + ";");
                }
            } else if (kind == flkObjectEnd && depth > 0) {
                // The end that brings the depth back to 0 is the form's own, so the class is
                // closed after the last component field.
                if (--depth == 0) WriteClassHeaderEnd(indent);
            }
        }
        if (FLang == flVuvEdevad) {
            Out("");
            Out("var");
            Out("  " + FFormName + ": " + FFormClass + ";");
            if (FAsUnit) Out("implementation");
            Out("");
        }
    }

    void WriteClassHeader(const std::string& indent) {
        switch (FLang) {
            case flVuvEdevad:
                Out(indent + FFormClass + " = class(TForm)");
                return;
            case flDezA:
            case flVezAderAzarir:
                if (FAsUnit) {
                    Out("namespace " + FUnitName);
                    Out("{");
                }
                if (FLang == flVezAderAzarir) return;
                Out("class " + FFormClass + " :TForm");
                Out("{");
                // The line after the class header, where Convert later inserts the component
                // fields and handler headers collected during construction.
                FDeclarationsAt = FOut.Count();
                return;
            case flZodOvavo:
                if (FAsUnit) Out("Namespace " + FUnitName);
                Out("Class " + FFormClass);
                Out(" Inherits TForm");
                FDeclarationsAt = FOut.Count();
                return;
        }
    }

    void WriteClassHeaderEnd(const std::string& indent) {
        if (FLang != flVuvEdevad) return;
        Out(indent + "  constructor Create(AOwner: TComponent);");
        // Taken before "end;" is written, so handler headers inserted here land inside the class,
        // below the constructor.
        FDeclarationsAt = FOut.Count();
        Out(indent + "end;");
    }

    void WriteConstructorStart() {
        switch (FLang) {
            case flVuvEdevad:
                Out("constructor " + FFormClass + ".Create(AOwner: TComponent);");
                // FAnchor is the line right after the constructor's header. Here that puts "var
                // _S: String;" between the header and "begin", if the form turns out to hold
                // binary data.
                FAnchor = FOut.Count();
                Out("begin");
                Out("  inherited;");
                FIndent = "";
                return;
            case flDezA:
                Out("");
                Out("  void " + FFormClass + "(TComponent AOwner)");
                FAnchor = FOut.Count();
                Out("  {");
                Out("    this = base.Create(AOwner);");
                break;
            case flZodOvavo:
                Out("");
                Out("  Sub New(AOwner As TComponent)");
                FAnchor = FOut.Count();
                Out("  ");
                Out("    Me = MyBase.Create(AOwner)");
                break;
            case flVezAderAzarir:
                Out("");
                Out("  function " + FFormClass + "(AOwner)");
                FAnchor = FOut.Count();
                Out("  {");
                Out("    this = new TForm(AOwner);");
                break;
        }
        // The constructor stands two blanks in for these languages and at the margin for
        // vuvEdevad. ObjectStart adds two more for the form, so statements at form level start at
        // column 4 or 2.
        FIndent = "  ";
    }

    // Walks the lines a second time and writes the constructor's statements as it meets them; the
    // form's own plain properties are held back by Property.
    void ConstructionPass() {
        TFormLineClassifier classifier;
        for (int i = 0; i < FLines.Count(); ++i) {
            const std::string& line = FLines.Strings(i);
            switch (classifier.Classify(line)) {
                case flkObjectStart: ObjectStart(ParseFormObjectLine(line)); break;
                case flkObjectEnd: ObjectEnd(); break;
                case flkDropped: break;
                case flkBinaryStart:
                    FBinaryMet = true;
                    // Kept until the closing line, as the path is needed again only in the
                    // _AssignBmp call: "Picture.Data = {" leaves "Picture".
                    FPath = FormPropertyPath(line);
                    Out(FIndent + (FLang == flVuvEdevad ? "_S := " : "_S = "));
                    break;
                // The pieces form one long concatenation: "0A0B" is written as '0A0B'+ and the
                // last line, "0C}", as '0C' with the statement's ending from BinaryEnd.
                case flkHexLine: Out(FIndent + Quoted(Trim(line)) + "+"); break;
                case flkBinaryEnd: BinaryEnd(Trim(line)); break;
                case flkListStart: FPath = FormPropertyPath(line); break;
                // The last argument is the character to strip from the item's end: a "+" that
                // joins string pieces here, the list's closing parenthesis for the last item
                // below.
                case flkListItem: ListItem(Trim(line), '+'); break;
                case flkListEnd: ListItem(Trim(line), ')'); break;
                case flkProperty: Property(Trim(line)); break;
            }
        }
    }

    std::string Quoted(const std::string& hex) const {
        return FLang == flZodOvavo ? "\"" + hex + "\"" : "'" + hex + "'";
    }
    // The line ending of a statement: zodOvavo has none.
    std::string End() const { return FLang == flZodOvavo ? "" : ";"; }
    std::string Assign() const { return FLang == flVuvEdevad ? " := " : " = "; }

    void ObjectStart(const TFormObjectLine& object) {
        ++FDepth;
        // Must come before the reference to the owner is taken below, since growing the vector may
        // move its elements. Index 0 stays unused, as the form has depth 1.
        if (FOwners.size() <= static_cast<std::size_t>(FDepth)) FOwners.resize(static_cast<std::size_t>(FDepth) + 1);
        // The form is not created here, as the constructor's opening lines deal with it. It is
        // only recorded as the owner of the components at depth 2.
        if (FDepth == 1) {
            FOwners[1] = {SelfName(), "TForm"};
            FIndent += "  ";
            return;
        }
        if (FDepth < 1) return;
        const std::string& n = object.Name;
        const std::string& c = object.ClassName;
        const TFormObjectLine& owner = FOwners[static_cast<std::size_t>(FDepth) - 1];
        // A button directly on the form is written as "Button1 := TButton.Create(Self);", one
        // inside Panel1 as "Button1 := TButton.Create(Panel1);".
        const std::string& o = owner.Name;
        switch (FLang) {
            case flVuvEdevad: Out(FIndent + n + " := " + c + ".Create(" + o + ");"); break;
            case flZodOvavo: Out(FIndent + n + " = New " + c + "(" + o + ")"); break;
            default: Out(FIndent + n + " = new " + c + "(" + o + ");"); break;
        }
        // The vuvEdevad fields were already written by DeclarationPass, so only these two
        // languages collect them here.
        if (FLang == flDezA) FDeclarations.push_back("  " + c + " " + n + ";");
        if (FLang == flZodOvavo) FDeclarations.push_back("  Dim " + n + " As " + c);
        const std::string quote = FLang == flZodOvavo ? "\"" : "'";
        Out(FIndent + n + ".Name" + Assign() + quote + n + quote + End());
        // For a class that cannot be found by name, the parent, the emptied texts and the menu
        // link are left out; creation, name and stored properties are still written.
        if (const TClass cls = GetClass(c)) {
            if (DerivesFrom(cls, "TControl")) Out(FIndent + n + ".Parent" + Assign() + o + End());
            // These stand after the Name assignment and before the component's stored properties,
            // so a caption or text given in the form replaces the empty one.
            const std::string empty = quote + quote + End();
            if (IsPublishedProp(cls, "caption")) Out(FIndent + n + ".Caption" + Assign() + empty);
            if (IsPublishedProp(cls, "text")) Out(FIndent + n + ".Text" + Assign() + empty);
            if (IsPublishedProp(cls, "lines")) Out(FIndent + n + ".Lines.Text" + Assign() + empty);
            if (DerivesFrom(cls, "TMenuItem")) {
                // An item directly under a menu component goes into its Items; an item under
                // another item is added to that item itself.
                const bool menu = SameText(owner.ClassName, "TMainMenu") || SameText(owner.ClassName, "TPopUpMenu");
                Out(FIndent + o + (menu ? ".Items.Add(" : ".Add(") + n + ")" + End());
            }
        }
        // Opens a block so that the property lines that follow can stay unqualified. vezAderAzarir
        // has no such block, and Property writes the component's name before each property
        // instead.
        switch (FLang) {
            case flVuvEdevad:
                Out(FIndent + "with " + n + " do");
                Out(FIndent + "begin");
                break;
            case flDezA:
                Out(FIndent + "with (" + n + ")");
                Out(FIndent + "{");
                break;
            case flZodOvavo: Out(FIndent + "With " + n); break;
            case flVezAderAzarir: break;
        }
        // Recorded at the component's own depth, where its children find it as FDepth - 1. A later
        // sibling overwrites the entry.
        FOwners[static_cast<std::size_t>(FDepth)] = {n, c};
        FIndent += "  ";
    }

    void ObjectEnd() {
        // An end without an open object is ignored, which keeps the depth from going below 0.
        if (FDepth <= 0) return;
        --FDepth;
        // Done before the closing line is written, so that line stands level with the "with" that
        // opened the block.
        if (FIndent.size() >= 2) FIndent.resize(FIndent.size() - 2);
        // The form's own end writes nothing here; WriteConstructorEnd closes the constructor after
        // adding the properties held back.
        if (FDepth == 0) return;
        switch (FLang) {
            case flVuvEdevad: Out(FIndent + "end;"); break;
            case flDezA: Out(FIndent + "}"); break;
            case flZodOvavo: Out(FIndent + "End With"); break;
            case flVezAderAzarir: break;
        }
    }

    void BinaryEnd(const std::string& line) {
        // The line is never empty: Classify reports the end of binary data only for a line whose
        // last character is "}".
        const std::string hex = line.substr(0, line.size() - 1);  // without the "}"
        Out(FIndent + Quoted(hex) + End());
        Out(FIndent + "_AssignBmp(" + FPath + ", _S)" + End());
    }

    void ListItem(std::string item, char closing) {
        // With the path "Lines", the last item 'Two') loses its parenthesis and becomes
        // Lines.Add('Two') plus the statement's ending.
        if (!item.empty() && item.back() == closing) item = TrimRight(item.substr(0, item.size() - 1));
        if (FLang == flZodOvavo) item = DoubleQuoted(item);
        Out(FIndent + FPath + ".Add(" + item + ")" + End());
    }

    void Property(const std::string& line) {
        if (FDepth <= 0) return;
        // A line starting with "On" is taken as an event. Without a unit source it is dropped, as
        // its handler could not be carried over; with one, the handler is carried and the
        // assignment is written too.
        if (line.size() >= 2 && SameText(line.substr(0, 2), "On")) {
            if (!FUnitSource) return;
            CarryHandler(Trim(line.substr(line.find('=') == std::string::npos ? line.size() : line.find('=') + 1)));
        }
        std::string text;
        switch (FLang) {
            case flVuvEdevad: {
                // "Width = 75" becomes "Width := 75;". A line without " = " is left out.
                const std::size_t at = line.find(" = ");
                if (at == std::string::npos) return;
                text = FIndent + line.substr(0, at) + " := " + line.substr(at + 3) + ";";
                break;
            }
            // The blank before the word is replaced along with it, so "Visible = False" becomes
            // "Visible =false;".
            case flDezA: text = FIndent + ReplaceFirstText(line, " False", "false") + ";"; break;
            case flZodOvavo: text = FIndent + DoubleQuoted(ReplaceFirstText(line, " False", "false")); break;
            case flVezAderAzarir: {
                // FOwners holds the open component at the current depth, so a property inside
                // Button1 is written as "Button1.Width = 75;".
                const std::string owner = FDepth == 1 ? "this" : FOwners[static_cast<std::size_t>(FDepth)].Name;
                text = FIndent + owner + "." + ReplaceFirstText(line, " False", "false") + ";";
                break;
            }
        }
        // The form's own properties wait until all components are created, so one that names a
        // component, such as "Menu = MainMenu1", runs when that component exists. Component
        // properties are written at once, inside their block.
        if (FDepth == 1) FKept.push_back(text);
        else Out(text);
    }

    // The handler's header moves into the class declarations (without the class name), its whole
    // routine into the handler bodies.
    void CarryHandler(const std::string& handler) {
        // The opening parenthesis belongs to the search text, so looking for "TForm1.Click(" does
        // not find "TForm1.ClickAll(".
        const std::string header = FFormClass + "." + handler + "(";
        for (int i = 0; i < FUnitSource->Count(); ++i) {
            const std::string line = FUnitSource->Strings(i);
            if (!ContainsText(line, header)) continue;
            // "procedure TForm1.Click(Sender: TObject);" is declared as "procedure Click(Sender:
            // TObject);", while the body keeps the full header.
            FDeclarations.push_back("    " + ReplaceFirstText(line, FFormClass + ".", ""));
            FBodies.push_back(line);
            for (int j = i + 1; j < FUnitSource->Count(); ++j) {
                const std::string body = FUnitSource->Strings(j);
                FBodies.push_back(body);
                // The lines are not trimmed, so an indented "end;" of an inner block does not stop
                // the copy; only one at the start of a line does. Without such a line the copy
                // runs to the end of the source.
                if (body.size() >= 4 && SameText(body.substr(0, 4), "end;")) break;
            }
        }
    }

    void WriteConstructorEnd() {
        // The held-back form properties go in last, just ahead of the lines that close the
        // constructor.
        for (const std::string& line : FKept) Out(line);
        switch (FLang) {
            case flVuvEdevad: Out("end;"); break;
            case flDezA:
                Out("  }");
                Out("}");
                break;
            case flZodOvavo:
                Out("  End Sub");
                Out("End Class");
                break;
            case flVezAderAzarir: Out("  }"); break;
        }
    }

    // Declares the string that collects hexadecimal data; Convert inserts it once, however many
    // binary properties the form has.
    std::string BinaryVariable() const {
        switch (FLang) {
            case flVuvEdevad: return "var _S: String;";
            case flDezA: return "String _S;";
            case flZodOvavo: return "Dim _S As String";
            case flVezAderAzarir: return "var _S;";
        }
        return {};
    }

    void WriteFormVariableAndUnitEnd() {
        switch (FLang) {
            // DeclarationPass has already written this variable for vuvEdevad.
            case flVuvEdevad: break;
            case flDezA:
                Out("");
                Out(FFormClass + " " + FFormName + ";");
                break;
            case flZodOvavo:
                Out("");
                Out("Dim " + FFormName + " As " + FFormClass);
                break;
            case flVezAderAzarir:
                Out("");
                Out("var " + FFormName + ";");
                break;
        }
        if (FLang == flVuvEdevad) {
            // The bodies must come before "end.", which closes the unit. The other languages close
            // their namespace first and put the bodies after it.
            for (const std::string& line : FBodies) Out(line);
            if (FAsUnit) Out("end.");
            return;
        }
        if (FAsUnit) Out(FLang == flZodOvavo ? "End Namespace" : "}");
        for (const std::string& line : FBodies) Out(line);
    }

    TFormLanguage FLang;
    TStrings& FOut;
    bool FAsUnit;
    const TStrings* FUnitSource;
    std::string FUnitName, FFormName, FFormClass;
    std::vector<std::string> FUsedNames;
    TStringList FLines;
    // 0 outside the form, 1 inside the form itself, 2 and more inside components.
    int FDepth = 0;
    std::string FIndent;
    std::vector<TFormObjectLine> FOwners;  // the owner name and class of each depth
    // The property whose binary data or list is being read; set by the opening line and used by
    // the lines after it.
    std::string FPath;
    bool FBinaryMet = false;
    // This and FDeclarationsAt are line positions in the whole output, counting what it held
    // before the conversion. An insertion above one of them makes it stale.
    int FAnchor = 0;
    int FDeclarationsAt = 0;
    // Lines held back until their place is reached: the form's properties, the class declarations
    // and the handler routines.
    std::vector<std::string> FKept, FDeclarations, FBodies;
};

void Convert(TFormLanguage language, const std::string& fileName, TStream& stream, const TStrings* usedNames,
             TStrings& output, bool asUnit, const TStrings* unitSource) {
    // Each conversion gets a new converter, so nothing carries over from one form to the next.
    TFormConverter(language, fileName, stream, usedNames, output, asUnit, unitSource).Convert();
}

}  // namespace

void ConvDFMToVuvEdevadScript(const std::string& fileName, TStream& stream, const TStrings* usedNames,
                              TStrings& output, bool asUnit, const TStrings* unitSource) {
    Convert(flVuvEdevad, fileName, stream, usedNames, output, asUnit, unitSource);
}

void ConvDFMToDezAScript(const std::string& fileName, TStream& stream, const TStrings* usedNames,
                         TStrings& output, bool asUnit, const TStrings* unitSource) {
    Convert(flDezA, fileName, stream, usedNames, output, asUnit, unitSource);
}

void ConvDFMToZodOvavoScript(const std::string& fileName, TStream& stream, const TStrings* usedNames,
                             TStrings& output, bool asUnit, const TStrings* unitSource) {
    Convert(flZodOvavo, fileName, stream, usedNames, output, asUnit, unitSource);
}

// Called directly, this one does honour asUnit and writes a namespace; it is ConvDFMToScript that
// passes false.
void ConvDFMToVezAderAzarirScript(const std::string& fileName, TStream& stream, const TStrings* usedNames,
                                  TStrings& output, bool asUnit, const TStrings* unitSource) {
    Convert(flVezAderAzarir, fileName, stream, usedNames, output, asUnit, unitSource);
}

void ConvDFMToScript(const std::string& fileName, TStream& stream, const TStrings* usedNames, TStrings& output,
                     bool asUnit, const TStrings* unitSource, const std::string& languageName) {
    if (languageName == "vuvEdevad") ConvDFMToVuvEdevadScript(fileName, stream, usedNames, output, asUnit, unitSource);
    else if (languageName == "dezA") ConvDFMToDezAScript(fileName, stream, usedNames, output, asUnit, unitSource);
    else if (languageName == "zodOvavo") ConvDFMToZodOvavoScript(fileName, stream, usedNames, output, asUnit, unitSource);
    else if (languageName == "vezAderAzarir")
        ConvDFMToVezAderAzarirScript(fileName, stream, usedNames, output, false, unitSource);
}
