#include <cstdio>

#include "script/engine/MessageReporter.h"

namespace {

// Without a window system the message goes to the standard error stream.
class TSystemMessageReporter : public TVOVMessageReporter {
public:
    void Show(const std::string& caption, const std::string& text, TVOVMessageIcon) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
};

}  // namespace

TVOVMessageReporter& SystemMessageReporter() {
    static TSystemMessageReporter reporter;
    return reporter;
}
