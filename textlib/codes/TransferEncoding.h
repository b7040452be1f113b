#pragma once
#include <string>
#include <string_view>

// Binary-to-text encodings of mail and file transfer.
namespace codes {

std::string EncodeBase64(std::string_view data);
// `lineBreak` after every 76 characters; the final padded group is never followed by it.
std::string EncodeBase64R(std::string_view data, std::string_view lineBreak);
// CR and LF are skipped, as is any other character outside the alphabet; "=" ends a group.
std::string DecodeBase64(std::string_view text);

// The body lines of uuencode (no "begin" or "end" line), ending with a line of one backtick.
std::string EncodeUU(std::string_view data, std::string_view lineBreak);
std::string DecodeUU(std::string_view lines);

// The six-bit stage of BinHex 4.0: ":" + characters + ":", broken after every 64 characters.
std::string EncodeBinHex(std::string_view data, std::string_view lineBreak);
// Reads after the leading ":" up to the first character that is not a code; CR and LF are
// stepped over.
std::string DecodeBinHex(std::string_view text);

}  // namespace codes
