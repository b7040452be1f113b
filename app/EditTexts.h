#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/DateTime.h"

// The text an edit command puts in place of the selection or at the caret.

// The lines of a text: CR, LF or CR+LF end a line; a final line end starts no further line.
std::vector<std::string> TextLines(std::string_view text);

// Every line of the text with the commenter in front, each ended by CR+LF.
std::string CommentLines(std::string_view text, std::string_view commenter);
// Every line of the text that begins with the commenter without it, each ended by CR+LF; other
// lines stay as they are.
std::string UnCommentLines(std::string_view text, std::string_view commenter);

// The time stamp of the date-and-time command: "hh:nn:ss  yyyy/mm/dd".
std::string TimeStampText(TDateTime moment);
