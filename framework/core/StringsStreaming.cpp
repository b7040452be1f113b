/*
 * Writes a list's lines between list markers and rebuilds the list from them; the objects beside
 * the lines are not stored.
 */
#include "framework/core/Reader.h"
#include "framework/core/Strings.h"
#include "framework/core/Writer.h"

void TStrings::DefineProperties(TFiler& filer) {
    filer.DefineProperty(
        "Strings",
        [this](TReader& reader) {
            WithinUpdate(*this, [&] {
                // Emptied inside the update, so the stored lines replace the old ones as one
                // change.
                Clear();
                reader.ReadListBegin();
                while (!reader.EndOfList()) Add(reader.ReadString());
                reader.ReadListEnd();
            });
        },
        [this](TWriter& writer) {
            writer.WriteListBegin();
            for (int i = 0; i < Count(); ++i) writer.WriteString(Strings(i));
            writer.WriteListEnd();
        },
        Count() > 0);
}
