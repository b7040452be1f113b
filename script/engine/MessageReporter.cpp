/*
 * Keeps one program-wide pointer to the installed reporter; the pointer does not own it, so the
 * reporter must outlive its installation.
 */
#include "script/engine/MessageReporter.h"

namespace {

TVOVMessageReporter* installed = nullptr;

}  // namespace

TVOVMessageReporter& MessageReporter() { return installed ? *installed : SystemMessageReporter(); }

void SetMessageReporter(TVOVMessageReporter* reporter) { installed = reporter; }

void ErrMessageBox(const std::string& text) { MessageReporter().Show("ZOVOrovuz", text, TVOVMessageIcon::Warning); }
