// Any bytes as a text file loaded into the display-row model, wrapped by options taken from the
// input, then edited by a script taken from the input. Undoing every edit must give back the
// loaded rows exactly (text, row ends, bookmarks), and redoing them the edited rows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/EditorScreenStrings.h"
#include "framework/core/MemoryStream.h"

namespace {

// Equality is defaulted over all three fields, so two images match only if text, row end and
// bookmark mask agree on every row.
struct TRowImage {
    std::string Text;
    std::uint32_t Item;
    std::uint32_t Marks;
    bool operator==(const TRowImage&) const = default;
};

std::vector<TRowImage> Image(const TEditorScreenStrings& model) {
    std::vector<TRowImage> rows;
    for (int i = 0; i < model.Count(); ++i)
        rows.push_back({model[i], model.GetRows(i), static_cast<std::uint32_t>(model.GetRowMarks(i).Mask())});
    return rows;
}

// Traps instead of using assert, so the check also holds in builds that define NDEBUG.
void Check(bool condition) {
    if (!condition) __builtin_trap();
}

class TInput {
public:
    TInput(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
    bool Empty() const { return FAt >= FSize; }
    // An exhausted input yields 0, so short inputs still run with defaults.
    int Byte() { return FAt < FSize ? FData[FAt++] : 0; }
    std::string Bytes(std::size_t n) {
        // FAt never passes FSize, so the subtraction cannot wrap.
        n = std::min(n, FSize - FAt);
        std::string s(reinterpret_cast<const char*>(FData + FAt), n);
        FAt += n;
        return s;
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FAt = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TInput input(data, size);
    TEditorScreenStrings model;
    const int options = input.Byte();
    // The wrap width falls in 20..79: byte 130 gives 20 + 10 = 30.
    model.WrapOption()->SetWrapByte(20 + input.Byte() % 60);
    model.WrapOption()->SetWordBreak(options & 1);
    model.WrapOption()->SetLeading(options & 2);
    model.WrapOption()->SetFollowPunctuation(options & 4);
    model.WrapOption()->SetFollowRetMark(options & 8);
    model.SetWordWrap(options & 16);

    const std::string text = input.Bytes(static_cast<std::size_t>(input.Byte()) * 4);
    TMemoryStream stream;
    stream.Write(text.data(), static_cast<std::int64_t>(text.size()));
    // Writing left the position at the end; loading has to start from the first byte.
    stream.SetPosition(0);
    model.LoadFromStream(stream);
    // Every third row gets one mark bit, row 18 bit 2, before the image is taken, so undo must
    // restore bookmarks too.
    for (int i = 0; i < model.Count(); i += 3) model.SetRowMarks(i, TRowMarks::FromMask(1u << (i % 16)));
    const auto loaded = Image(model);

    int edits = 0;
    while (!input.Empty() && edits < 64) {
        const int count = model.Count();
        // A row equal to count means appending after the last row.
        int row = count ? input.Byte() % (count + 1) : 0;
        // Nothing is appended behind a last row that ends in raEof; the edit moves onto that row.
        if (row == count && count > 0 && model.GetRows(count - 1) == raEof) --row;
        // The span stays within the rows left: with count 10 and row 8 it is 0..2.
        const int span = row < count ? input.Byte() % (std::min(3, count - row) + 1) : 0;
        model.UpdateList(row, span, input.Bytes(static_cast<std::size_t>(input.Byte() % 24)));
        ++edits;
    }
    // Taken before undoing, as the state that redo must reach.
    const auto edited = Image(model);
    while (model.UndoObj()->CanUndo()) model.Undo();
    Check(Image(model) == loaded);
    while (model.UndoObj()->CanRedo()) model.Redo();
    Check(Image(model) == edited);
    return 0;
}
