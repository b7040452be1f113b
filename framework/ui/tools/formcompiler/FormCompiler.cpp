// Compiles a form's stored description from its text form into the binary component stream and
// writes a resource script that puts the stream into the program under the form's class name.
//
//   formcompiler <description.dfm> <output.bin> <output.rc>
#include <cctype>
#include <iostream>
#include <string>

#include "framework/base/Exception.h"
#include "framework/core/FileStream.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/core/Reader.h"
#include "framework/platform/Files.h"

namespace {

// The class name of the description's root object.
std::string RootClassName(TMemoryStream& binary) {
    binary.SetPosition(0);
    TReader reader(binary);
    reader.ReadSignature();
    std::uint8_t flags = 0;
    int childPos = 0;
    reader.ReadPrefix(flags, childPos);
    return reader.ReadStr();
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: formcompiler <description> <output.bin> <output.rc>\n";
        return 2;
    }
    try {
        TFileStream text(argv[1], fmOpenRead | fmShareDenyWrite);
        TMemoryStream binary;
        ObjectTextToBinary(text, binary);
        const std::string className = RootClassName(binary);
        binary.SaveToFile(argv[2]);
        platform::WriteFileSafely(argv[3], Upper(className) + " RCDATA \"" + argv[2] + "\"\n");
    } catch (const Exception& e) {
        std::cerr << argv[1] << ": " << e.Message() << "\n";
        return 1;
    }
    return 0;
}
