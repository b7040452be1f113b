#pragma once

// How often the byte turns up, in parts per million, in the text this editor searches: Japanese
// prose in Shift-JIS and program source, half and half. A search that looks for one byte of a
// string first takes the rarest.
unsigned ByteFrequency(unsigned char byte);
