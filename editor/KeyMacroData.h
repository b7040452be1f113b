#pragma once
#include <cstdint>
#include <vector>

// The three messages a keyboard macro records, by the numbers the system and the framework's key
// reflection give them: an input method's character, and the control-notification copies of a
// key press and of a typed character.
constexpr std::uint32_t KeyMacroImeChar = 0x0286;
constexpr std::uint32_t KeyMacroKeyDown = 0xBD00;
constexpr std::uint32_t KeyMacroChar = 0xBD02;

// One recorded keystroke: the message with its parameters and the low bytes of the Shift, Ctrl
// and Alt key states at the moment it arrived.
struct TKeyMacroData {
    std::uint32_t Msg = 0;
    std::uint16_t CharCode = 0;
    std::int32_t KeyData = 0;
    std::uint8_t Shift = 0;
    std::uint8_t Ctrl = 0;
    std::uint8_t Alt = 0;

    bool operator==(const TKeyMacroData&) const = default;
};

// The records of one macro, in the order they arrived.
class TKeyMacroDataList {
public:
    // Appends the record, except the character message an input-method character already
    // recorded produces: the framework delivers that character again as a plain typed character,
    // and replaying both would type it twice.
    void Add(const TKeyMacroData& data);
    // Appends as given: records read back from a file.
    void Append(const TKeyMacroData& data) { FItems.push_back(data); }
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    const TKeyMacroData& Items(int index) const { return FItems.at(static_cast<std::size_t>(index)); }
    const std::vector<TKeyMacroData>& All() const { return FItems; }

private:
    std::vector<TKeyMacroData> FItems;
    int FImeCharCount = 0;
};
