#pragma once

class TStream;

// Converts a stored description between the binary component stream and its text form:
//
//   object Form1: TForm1
//     Caption = 'Title'#13#10
//     Font.Style = [fsBold]
//     Items = <
//       item
//         Name = 'one'
//       end>
//     Lines.Strings = (
//       'a'
//       'b')
//     Data = {
//       0102}
//     object Button1: TButton
//     end
//   end
//
// Both read from the input's position. A binary stream written by TWriter converts to text and
// back to the same bytes. Bad binary input raises an EFilerError descendant, bad text EParserError.
void ObjectBinaryToText(TStream& input, TStream& output);
void ObjectTextToBinary(TStream& input, TStream& output);
