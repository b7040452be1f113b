/*
 * Provides the system message box for POSIX platforms by converting the GBK text to UTF-8 and
 * printing it to standard error.
 */
#include <iconv.h>

#include <cstdio>
#include <string>

#include "theme/data/ThemeMessageBox.h"

namespace {

std::string GbkToUtf8(const std::string& gbk) {
    iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1)) return gbk;
    std::string in = gbk;
    // A two-byte GBK character needs at most three UTF-8 bytes, so three per input byte is ample.
    std::string out(in.size() * 3 + 4, '\0');
    char* from = in.data();
    char* to = out.data();
    std::size_t left = in.size();
    std::size_t room = out.size();
    const std::size_t result = iconv(cd, &from, &left, &to, &room);
    iconv_close(cd);
    // Unconvertible text is returned in its original bytes rather than lost.
    if (result == static_cast<std::size_t>(-1)) return gbk;
    // iconv lowers `room` as it writes, so the difference is the length used.
    out.resize(out.size() - room);
    return out;
}

// Without a desktop the message goes to the standard error stream.
class TPosixThemeMessageBox : public TThemeMessageBox {
public:
    void ShowMessage(const std::string& GbkText) override {
        std::string text = GbkToUtf8(GbkText);
        for (char& c : text)
            if (c == '\r') c = '\n';
        std::fprintf(stderr, "%s\n", text.c_str());
    }
};

}  // namespace

TThemeMessageBox& SystemThemeMessageBox() {
    static TPosixThemeMessageBox box;
    return box;
}
