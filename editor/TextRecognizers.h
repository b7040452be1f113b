#pragma once
#include <string_view>

#include "editor/DbcsStrings.h"

// Recognisers of mail addresses and URLs in a line. On success `index` is the 1-based start and
// `count` the length of the first hit; both are 0 otherwise. A hit starts only on a character
// boundary, so the second byte of a double-byte character (which may equal a letter) never
// begins one.

// ! $ % & * , - . / 0-9 ; = ? @ A-Z ^ _ a-z ~
const TCharSet& MailChars();
// # % & + - . / 0-9 : = ? A-Z _ a-z ~
const TCharSet& UrlChars();

// The first run of MailChars that does not start with "@" and has a "." somewhere after an "@".
bool IsMail(std::string_view s, int& index, int& count);
// The first "ftp:", "http:", "https:" or "www." (lower case only), with the UrlChars after it.
bool IsUrl(std::string_view s, int& index, int& count);
