/*
 * Drives the stream classes, the writer and reader, the form text conversion and the parser from
 * scripts. Most tests write into a memory or string stream, rewind it and read the same data back,
 * so the stream position carries over from one call to the next. Values pass through untyped
 * buffers whose byte count the script gives, and a count larger than the value is refused. The
 * file test uses a folder of its own under the system's temporary path and removes it at the end.
 */
#include <filesystem>

#include "framework/core/Component.h"
#include "script/lib/bindings/tests/classes/ScriptCases.h"

namespace {

using classtest::RunScript;

TEST(Streams, AreWrittenAndReadByScripts) {
    bindingtest::TBindingEngine engine;
    // The size 9 is 5 bytes of text plus 4 of the integer. In the string stream, ReadString(2) and
    // Seek(1) leave the position at 3, so Read takes def and WriteString appends at 6. CopyFrom
    // with a count of 0 copies the whole source, here 5 bytes. A plain TStream can be made, but
    // moving its position raises an abstract error.
    classtest::ExpectPrinted({
        {"print SoFromBeginning, SoFromEnd, FmCreate, ScShift, ScCtrl, ScAlt, ScNone;", "0\n2\n65535\n8192\n16384\n32768\n0\n"},
        // Texts and integers as untyped buffers: their own bytes, the text read into made that long.
        {"TMemoryStream m = new TMemoryStream();\nm.WriteBuffer('hello', 5);\nvar n = 258;\nm.WriteBuffer(n, 4);\n"
         "print m.Size, m.Position;\nm.Position = 0;\nvar s = '';\nm.ReadBuffer(s, 5);\nvar k = 0;\nm.ReadBuffer(k, 4);\n"
         "print s, k, m.Memory != 0;\nm.Free();",
         "9\n9\nhello\n258\ntrue\n"},
        {"TStringStream t = new TStringStream('abcdef');\nprint t.Size, t.ReadString(2);\nt.Seek(1, SoFromCurrent);\n"
         "var s = '';\nprint t.Read(s, 3), s;\nt.WriteString('XY');\nprint t.DataString;\nt.Free();",
         "6\nab\n3\ndef\nabcdefXY\n"},
        // A memory stream copied from another and saved into a string stream.
        {"TStringStream a = new TStringStream('12345');\nTMemoryStream m = new TMemoryStream();\n"
         "print m.CopyFrom(a, 0);\nTStringStream b = new TStringStream('');\nm.SaveToStream(b);\nprint b.DataString;\n"
         "m.Clear();\nprint m.Size;\na.Free(); b.Free(); m.Free();",
         "5\n12345\n0\n"},
        {"TStream s = new TStream();\nprint s.ClassName();\ntry { s.Position = 3; } catch (e) { print e.Description; }\ns.Free();",
         "TStream\nAbstract error\n"},
    });
}

TEST(Streams, ReadsPastTheEndAndOversizedCountsFail) {
    bindingtest::TBindingEngine engine;
    // Only the first case fails while reading and is caught by the script. In the others the
    // argument itself is refused: the integer that was accepted with 4 bytes is rejected with 8, a
    // two-letter text with 3, and an object is no buffer at all.
    classtest::ExpectPrinted({
        {"TStringStream t = new TStringStream('ab');\nvar s = '';\ntry { t.ReadBuffer(s, 5); } catch (e) { print e.Description; }\n"
         "t.Free();",
         "Stream read error\n"},
        // No count reaches past the value's own bytes.
        {"TMemoryStream m = new TMemoryStream();\nvar n = 1;\nm.WriteBuffer(n, 8);", "error@4: Index out of range\n"},
        {"TMemoryStream m = new TMemoryStream();\nm.WriteBuffer('ab', 3);", "error@3: Index out of range\n"},
        {"TMemoryStream m = new TMemoryStream();\nm.WriteBuffer(m, 1);", "error@3: Incompatible types\n"},
        {"TResourceStream r = new TResourceStream(12345, 'X', 'Y');", "error@2: Incompatible types\n"},
    });
}

TEST(Streams, FilesInATemporaryFolder) {
    bindingtest::TBindingEngine engine;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tess_stream_script";
    std::filesystem::create_directories(folder);
    // The generic form uses forward slashes, so the path can stand inside a script literal without
    // backslashes that might be read as escapes.
    const std::string name = (folder / "data.bin").generic_string();
    // Each file stream is freed before the file is opened again, which closes its handle first.
    // The copy is opened with mode 0 and must have the same 8 bytes.
    EXPECT_EQ(RunScript("TFileStream f = new TFileStream('" + name + "', FmCreate);\nf.WriteBuffer('line one', 8);\n"
                        "print f.Size, f.Handle != 0;\nf.Free();\nTMemoryStream m = new TMemoryStream();\nm.LoadFromFile('" +
                        name + "');\nvar s = '';\nm.ReadBuffer(s, 8);\nprint s;\nm.SaveToFile('" + name +
                        ".copy');\nm.Free();\nTFileStream g = new TFileStream('" + name + ".copy', 0);\nprint g.Size;\ng.Free();"),
              "8\ntrue\nline one\n8\n");
    // The folder named missing is never created, so opening a file in it has to fail. Only the
    // fact of the error is checked, not its text.
    EXPECT_EQ(RunScript("try { TFileStream f = new TFileStream('" + (folder / "missing" / "x").generic_string() +
                        "', 0); } catch (e) { print 'caught'; }"),
              "caught\n");
    std::filesystem::remove_all(folder);
}

TEST(Streams, AComponentGoesThroughAWriterAndBackThroughAReader) {
    bindingtest::TBindingEngine engine;
    TComponent owner(nullptr);
    // The class is registered first so that the reader can find it by the name stored in the
    // stream. The writer is freed before the rewind because it buffers its output and flushes it
    // on destruction. Values must be read in the order they were written. The reader's Position
    // equals the stream size once all is consumed, although it reads ahead in blocks. Component d
    // is read without an owner, so the script frees it.
    EXPECT_EQ(RunScript("RegisterClass(TComponent);\nTComponent c = new TComponent(Owner);\nc.Name = 'Part1';\n"
                        "TMemoryStream m = new TMemoryStream();\nTWriter w = new TWriter(m, 4096);\nprint w.ClassName();\n"
                        "w.WriteSignature();\nw.WriteComponent(c);\nw.WriteInteger(-70000);\nw.WriteString('tail');\n"
                        "w.Free();\nm.Position = 0;\nTReader r = new TReader(m, 1024);\nr.ReadSignature();\n"
                        "TComponent d = r.ReadComponent(NULL);\nprint d.Name, d.ClassName();\n"
                        "print r.ReadInt64(), r.ReadString(), r.Position == m.Size;\nr.Free(); d.Free(); m.Free();",
                        {{"Owner", &owner}}),
              "TWriter\nPart1\nTComponent\n-70000\ntail\ntrue\n");
    // Undoes the script's RegisterClass, since the registration is not tied to the script that
    // made it.
    UnRegisterClass(&TComponent::StaticClass());
    EXPECT_EQ(RunScript("TMemoryStream m = new TMemoryStream();\ntry { TFiler f = new TFiler(m, 10); } catch (e) { print e.Description; }"),
              "Abstract error\n");
}

TEST(Streams, AFormDescriptionGoesFromTextToBinaryAndBackLeavingTheFormatAlone) {
    bindingtest::TBindingEngine engine;
    // TestStreamFormat leaves the position where it was, so the conversions that follow need no
    // rewind of their own. It prints 2 for text and 1 for binary. The format argument keeps the
    // value passed in: sofText stays 2 and sofUnknown stays 0. The second conversion rewinds the
    // source and empties bin first. The final line break of the text plus the one from print give
    // the double ending.
    EXPECT_EQ(RunScript("TStringStream src = new TStringStream(\"object Form1: TForm\\r\\n  Left = 10\\r\\n  Caption = 'Hi'\\r\\nend\\r\\n\");\n"
                        "TMemoryStream bin = new TMemoryStream();\nvar fmt = sofText;\nprint TestStreamFormat(src);\n"
                        "ObjectTextToBinary(src, bin, fmt);\nprint fmt;\nbin.Position = 0;\nprint TestStreamFormat(bin);\n"
                        "TStringStream back = new TStringStream('');\nObjectBinaryToText(bin, back);\nprint back.DataString;\n"
                        "var other = sofUnknown;\nsrc.Position = 0; bin.Size = 0;\nObjectTextToBinary(src, bin, other);\nprint other;"),
              "2\n2\n1\nobject Form1: TForm\r\n  Left = 10\r\n  Caption = 'Hi'\r\nend\r\n\n0\n");
}

TEST(Streams, TheParserCutsAStreamIntoTokens) {
    bindingtest::TBindingEngine engine;
    // The parser stands on its first token as soon as it is made, so Left is available before any
    // NextToken. Symbols compare without regard to case. Two more steps skip the plus sign and
    // reach $1F, which TokenInt gives as 1 * 16 + 15 = 31. Both error calls add the current line
    // number to their message.
    EXPECT_EQ(RunScript("TStringStream t = new TStringStream('Left = 12 + $1F');\nTParser p = new TParser(t);\n"
                        "print p.TokenString(), p.TokenSymbolIs('left'), p.SourceLine, p.NextToken();\n"
                        "p.NextToken();\nprint p.TokenInt();\np.NextToken(); p.NextToken();\nprint p.TokenInt();\n"
                        "try { p.CheckToken('x'); } catch (e) { print e.Description; }\n"
                        "try { p.ErrorFmt('bad %s %d', ['thing', 3]); } catch (e) { print e.Description; }\np.Free(); t.Free();"),
              "Left\ntrue\n1\n=\n12\n31\n'x' expected on line 1\nbad thing 3 on line 1\n");
}

}  // namespace
