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

// The same conversions for the resource form of a component stream (a resource header before
// the binary description, see TStream::WriteResourceHeader). The resource is named after the
// class of the description's root.
void ObjectResourceToText(TStream& input, TStream& output);
void ObjectTextToResource(TStream& input, TStream& output);

// What a stream holds from its position on: a binary description (also in its resource form),
// a text one, or neither. The position is left where it was.
enum TStreamOriginalFormat { sofUnknown, sofBinary, sofText };
TStreamOriginalFormat TestStreamFormat(TStream& stream);
