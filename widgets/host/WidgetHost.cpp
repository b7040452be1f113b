/*
 * Turns one line of text into an action on a live form and the outcome back into one line of text.
 * Execute splits the line, picks a handler and turns exceptions into "error: " answers, so
 * handlers simply throw; Run feeds it a whole script and compares answers. Handlers find
 * components by name in the loaded form, so a form must be loaded before they are used. Mouse and
 * key input is posted to the window and then pumped, while watched events reach recorders that
 * append to one shared list, read and emptied by the "events" command.
 */
#include "widgets/host/WidgetHost.h"

#include <chrono>
#include <cstdio>
#include <sstream>

#include "framework/core/ObjectText.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"
#include "framework/core/StringStream.h"
#include "framework/ui/Application.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "widgets/win32/CutePageControl.h"
#include "widgets/win32/FontNameLists.h"
#include "widgets/win32/Region.h"
#include "widgets/win32/ShineSpeedButton.h"
#include "widgets/win32/Wizard.h"

// One watched event: writes a line per call into the host's list and answers var parameters.
class TEventRecorder : public TObject, public TEventSink {
    TESS_CLASS(TEventRecorder)
public:
    // Leaves FType and FOut null, and HandleEvent dereferences both, so only a recorder built with
    // the other constructor can take events.
    TEventRecorder() = default;
    TEventRecorder(std::string name, const TTypeInfo* type, std::vector<std::string>* out,
                   std::vector<std::pair<std::string, std::string>> answers)
        : FName(std::move(name)), FType(type), FOut(out), FAnswers(std::move(answers)) {}

    // Each entry of args is the address of a parameter's value, matched by position with
    // FType->Params. Parameter 0 is left out of the line. An Integer parameter X holding 5 adds "
    // X=5".
    void HandleEvent(std::span<void* const> args) override {
        std::string line = FName;
        for (std::size_t i = 1; i < args.size() && i < FType->Params.size(); ++i) {
            const TParamInfo& param = FType->Params[i];
            const std::string type = param.TypeName;
            // The answer is written through the pointer into the caller's variable before the
            // value is printed, so the line shows the answered value. Only Boolean parameters are
            // answered; a value other than "1" or "True" gives false.
            for (const auto& [name, value] : FAnswers)
                if (name == param.Name && type == "Boolean") *static_cast<bool*>(args[i]) = value == "1" || value == "True";
            line += std::string(" ") + param.Name + "=";
            if (type == "Boolean") line += *static_cast<bool*>(args[i]) ? "True" : "False";
            else if (type == "Integer") line += std::to_string(*static_cast<int*>(args[i]));
            else if (type == "TShiftState") line += std::to_string(static_cast<const TShiftState*>(args[i])->Mask());
            else line += *static_cast<void**>(args[i]) ? "set" : "nil";
        }
        FOut->push_back(line);
    }

private:
    // The "Component.Event" text given to the watch command; it starts each recorded line.
    std::string FName;
    const TTypeInfo* FType = nullptr;
    // Not owned: points at the host's FEvents, so that list must outlive event delivery.
    std::vector<std::string>* FOut = nullptr;
    std::vector<std::pair<std::string, std::string>> FAnswers;
};

const TClassInfo& TEventRecorder::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TEventRecorder>("TEventRecorder", &TObject::StaticClass());
    return info;
}

namespace {
// Splits on whitespace and drops runs of it, so no word is empty and an argument taken from here
// cannot contain a space.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Base 0 lets the prefix choose: "0x10" is 16, "010" is 8 and "10" is 10. Text that does not start
// with a number, or is out of range, makes stol throw, which Execute answers as an error.
int Number(const std::string& text) { return static_cast<int>(std::stol(text, nullptr, 0)); }

std::string Hex(std::uint32_t rgb) {
    // Six digits and the terminator need 7 bytes; the mask keeps the number from growing past six
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "%06X", rgb & 0xFFFFFF);
    return text;
}

// An empty list and a list of one empty string both give "".
std::string JoinLines(const TStrings* strings) {
    std::string out;
    for (int i = 0; i < strings->Count(); ++i) out += (i ? "|" : "") + strings->Strings(i);
    return out;
}

// Reverse of JoinLines: "a||b" gives "a", "" and "b". Empty text leaves the list empty rather than
// adding one empty string.
void SplitLines(TStrings* strings, const std::string& text) {
    strings->Clear();
    std::size_t start = 0;
    // start may equal the size after a trailing bar; allowing that makes "a|" give "a" and "".
    while (!text.empty() && start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        strings->Add(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

// The window a control draws in and where its client area starts in that window.
HWND DrawingWindow(TControl* control, TPoint& offset) {
    offset = {0, 0};
    if (auto* win = dynamic_cast<TWinControl*>(control)) return win->Handle();
    // A control without a window of its own paints in its parent's, so its client points must be
    // moved by its position there: point (2, 3) of a control at (10, 20) is (12, 23) in the
    // parent. Such a control needs a parent.
    offset = {control->Left(), control->Top()};
    return control->Parent()->Handle();
}

// The object and property a path "A.B.C" names below a component.
std::pair<TObject*, std::string> Resolve(TObject* object, const std::string& path) {
    // Follows all names but the last. For "A.B.C" it reads A, then B from that object, and returns
    // B's object with "C"; the last name is not checked here, as callers look it up themselves.
    std::string rest = path;
    for (std::size_t dot = rest.find('.'); dot != std::string::npos; dot = rest.find('.')) {
        object = GetObjectProp(object, FindPropInfo(object, rest.substr(0, dot)));
        // Stops before the next lookup would use a null object.
        if (!object) throw Exception("'" + rest.substr(0, dot) + "' is nil");
        rest = rest.substr(dot + 1);
    }
    return {object, rest};
}
}  // namespace

void PumpHost(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The body runs before the time is tested, so even 0 ms gives one round of messages and idle
    // work. The 5 ms sleep keeps the loop from taking a whole processor and makes the duration
    // approximate.
    do {
        Application->ProcessMessages();
        Application->DoIdleWork();
        Sleep(5);
    } while (std::chrono::steady_clock::now() < end);
}

// Defined here, not in the header, because the header only forward-declares TEventRecorder and
// destroying the FRecorders elements needs the complete type.
TWidgetHost::TWidgetHost() = default;

TWidgetHost::~TWidgetHost() {
    // The form goes first: its events still refer to the recorders, and one fired while it is
    // being destroyed must find its recorder alive.
    FForm.reset();
    FRecorders.clear();
}

void TWidgetHost::LoadForm(const std::string& description) {
    // The old form is gone before the new description is read, so a failed load leaves no form at
    // all. Recorders made for the old form stay in FRecorders until the host is destroyed.
    FForm.reset();
    TStringStream text(description), binary;
    ObjectTextToBinary(text, binary);
    // Writing left the position at the end; reading must start from the beginning.
    binary.SetPosition(0);
    auto form = std::make_unique<TForm>(Application);
    binary.ReadComponent(form.get());
    // The form is handed over only after it has been read completely; if reading throws, the local
    // pointer frees the half-built form.
    FForm = std::move(form);
    FForm->Show();
    // Gives the new window time to handle its first messages before a command looks at it.
    PumpHost(50);
}

// Throws instead of returning null, so callers use the result unchecked. "form" names the form
// whatever its Name is.
TComponent* TWidgetHost::Find(const std::string& name) const {
    if (!FForm) throw Exception("no form");
    if (name == "form" || name == FForm->Name()) return FForm.get();
    TComponent* component = FForm->FindComponent(name);
    if (!component) throw Exception("no component '" + name + "'");
    return component;
}

TControl* TWidgetHost::FindControl(const std::string& name) const {
    auto* control = dynamic_cast<TControl*>(Find(name));
    if (!control) throw Exception("'" + name + "' is not a control");
    return control;
}

// Lines that answer "", such as blanks and comments, add nothing to the output. A matching answer
// is still printed. FMismatches keeps counting across calls.
std::string TWidgetHost::Run(const std::string& script) {
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line) && !FQuit;) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first " => " divides the line, and 4 is its length. Without one, arrow is npos and
        // the substr below takes the whole line. An "error: ..." answer can be expected like any
        // other.
        const std::size_t arrow = line.find(" => ");
        const std::string command = line.substr(0, arrow);
        const std::string answer = Execute(command);
        if (arrow != std::string::npos && answer != line.substr(arrow + 4)) {
            ++FMismatches;
            out += "mismatch: " + command + " answered '" + answer + "', expected '" + line.substr(arrow + 4) + "'\n";
        } else if (!answer.empty()) {
            out += answer + "\n";
        }
    }
    return out;
}

std::string TWidgetHost::Execute(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') return "";
    const std::string& command = words[0];
    try {
        if (command == "set" && words.size() >= 2) {
            // The value is cut from the raw line, not from the words, so its spaces survive: "set
            // Edit1.Text a  b" sets "a  b". Nothing after the path means an empty value.
            const std::size_t at = line.find(words[1]) + words[1].size();
            return Set(words[1], at < line.size() ? line.substr(at + 1) : "");
        }
        if (command == "get" && words.size() == 2) return Get(words[1]);
        if (command == "call") return Call(words);
        if (command == "watch") return Watch(words);
        if (command == "events") {
            std::string out;
            for (const std::string& e : FEvents) out += (out.empty() ? "" : " ; ") + e;
            FEvents.clear();
            return out.empty() ? "(none)" : out;
        }
        if (command == "mouse") return Mouse(words);
        if (command == "key") return Key(words);
        if (command == "hover" || command == "cursor") return Hover(words, command == "hover");
        if (command == "wait" && words.size() == 2) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Number(words[1]));
            // Tests the time first, so "wait 0" handles no messages, unlike "pump 0".
            while (std::chrono::steady_clock::now() < end) {
                Application->ProcessMessages();
                Sleep(5);
            }
            return "ok";
        }
        if (command == "drag") return Drag(words);
        if (command == "pump" && words.size() == 2) {
            PumpHost(Number(words[1]));
            return "ok";
        }
        if (command == "hint") {
            const THintWindow& hint = Application->HintWindow();
            return hint.Showing() ? hint.Text() : "(none)";
        }
        if (command == "pixel") return Pixel(words);
        if (command == "png") return Png(words);
        if (command == "registered") return Registered(words);
        if (command == "form" && words.size() == 2) {
            // The deleter closes the file when reading or LoadForm throws as well; unique_ptr does
            // not call it for a null pointer.
            std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(words[1].c_str(), "rb"), &std::fclose);
            if (!file) throw Exception("cannot open " + words[1]);
            std::string text;
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) text.append(buffer, n);
            LoadForm(text);
            return "ok";
        }
        if (command == "quit") {
            // Only raises the flag; the loops that feed lines must test it, as Run does.
            FQuit = true;
            return "ok";
        }
        // Known commands land here too when their word count does not fit the tests above, such as
        // "get" without a path.
        return "error: unknown command '" + command + "'";
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

std::string TWidgetHost::Set(const std::string& path, const std::string& value) {
    const std::size_t dot = path.find('.');
    if (dot == std::string::npos) throw Exception("expected Component.Property");
    // The part before the first dot names the component, and the rest is a property path below it,
    // so "Edit1.Font.Size" sets Size on the object held by Font.
    auto [object, name] = Resolve(Find(path.substr(0, dot)), path.substr(dot + 1));
    const TPropInfo& prop = FindPropInfo(object, name);
    if (prop.PropType->Kind == TTypeKind::tkClass) {
        TObject* current = GetObjectProp(object, prop);
        if (dynamic_cast<TStrings*>(current)) {
            TStringList lines;
            SplitLines(&lines, value);
            // lines is destroyed at the end of this block, so the property's setter must take over
            // the contents and not keep the pointer.
            SetObjectProp(object, prop, &lines);
        } else {
            // An empty value or "nil" clears the reference; anything else must name a component of
            // the form, or Find throws.
            SetObjectProp(object, prop, value.empty() || value == "nil" ? nullptr : Find(value));
        }
    } else {
        SetPropText(object, name, value);
    }
    return "ok";
}

std::string TWidgetHost::Get(const std::string& path) {
    const std::size_t dot = path.find('.');
    if (dot == std::string::npos) throw Exception("expected Component.Property");
    auto [object, name] = Resolve(Find(path.substr(0, dot)), path.substr(dot + 1));
    const TPropInfo& prop = FindPropInfo(object, name);
    // Objects have no text of their own here: a list is joined with bars, a component gives its
    // name, and another object only tells whether it is there.
    if (prop.PropType->Kind == TTypeKind::tkClass) {
        TObject* value = GetObjectProp(object, prop);
        if (auto* strings = dynamic_cast<TStrings*>(value)) return JoinLines(strings);
        if (auto* component = dynamic_cast<TComponent*>(value)) return component->Name();
        return value ? "set" : "nil";
    }
    return GetPropText(object, name);
}

// Blocks for particular classes come first and the general ones last. A method that a block does
// not answer falls through to the next, so a page control still accepts "Click" or "RecreateWnd".
std::string TWidgetHost::Call(const std::vector<std::string>& args) {
    if (args.size() < 3) throw Exception("call Component Method [arguments]");
    TComponent* component = Find(args[1]);
    const std::string& method = args[2];
    // Counts from the first word after the method, so arg(0) is args[3]. at() throws when the word
    // is missing, which becomes an error answer.
    auto arg = [&](std::size_t i) { return Number(args.at(i + 3)); };
    if (method == "Free") {
        // The pointer dangles after this, so the method must return without reaching the casts
        // below.
        delete component;
        return "ok";
    }
    if (auto* pages = dynamic_cast<TCutePageControl*>(component)) {
        if (method == "TabIndexAtPos") return std::to_string(pages->TabIndexAtPos(arg(0), arg(1)));
        if (method == "ActivePageIndex") return std::to_string(pages->ActivePageIndex());
        if (method == "Add") return pages->Add()->Name();
        if (method == "DragTimer") return pages->DragTimer() ? std::to_string(pages->DragTimer()->Interval()) + (pages->DragTimer()->Enabled() ? " enabled" : " disabled") : "none";
        if (method == "LastDragTab") return std::to_string(LastDragTab);
        if (method == "TabCenter") {
            // The message fills the rectangle in client coordinates, so the answer can be used in
            // a mouse command: left 10, right 60, top 2, bottom 22 gives "35 12".
            RECT r{};
            SendMessageA(pages->Handle(), TCM_GETITEMRECT, static_cast<WPARAM>(arg(0)), reinterpret_cast<LPARAM>(&r));
            return std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2);
        }
    }
    if (auto* wizard = dynamic_cast<TWizard*>(component)) {
        // The wizard's own button is passed as the argument, and the page index is read after the
        // click to show where it led.
        if (method == "NextClick") wizard->NextClick(wizard->NextButton());
        else if (method == "BackClick") wizard->BackClick(wizard->BackButton());
        if (method == "NextClick" || method == "BackClick") return std::to_string(wizard->PageIndex());
    }
    if (auto* button = dynamic_cast<TRgnBtn*>(component)) {
        if (method == "UpdateRgn") button->UpdateRgn();
        if (method == "UpdateRgn") return "ok";
        if (method == "Pressed") return button->Pressed() ? "True" : "False";
    }
    if (auto* shine = dynamic_cast<TShineSpeedButton*>(component)) {
        // Indexed by the number of the state, so the order must follow the enumerators of
        // ButtonState.
        static const char* const states[] = {"_sbsActiveDown", "_sbsDown", "_sbsActiveUp", "_sbsUp", "_sbsDisableUp", "_sbsMax"};
        if (method == "ButtonState") return states[static_cast<int>(shine->ButtonState())];
        if (method == "MouseInside") return shine->MouseInside() ? "True" : "False";
    }
    if (auto* list = dynamic_cast<TFontNameListBox*>(component)) {
        if (method == "Listup") list->Listup();
        if (method == "Count") return std::to_string(list->Items()->Count());
    }
    if (auto* list = dynamic_cast<TFontNameComboBox*>(component)) {
        if (method == "Listup") list->Listup();
        if (method == "Count") return std::to_string(list->Items()->Count());
    }
    // Finishes "Listup" for the two font lists above, which fill themselves without returning.
    // Other components reach this line as well and answer "ok" with nothing done.
    if (method == "Listup") return "ok";
    if (auto* win = dynamic_cast<TWinControl*>(component)) {
        if (method == "RecreateWnd") {
            win->RecreateWnd();
            // Makes sure the new window exists before the answer, so the next command can use it.
            win->HandleNeeded();
            return "ok";
        }
        if (method == "HandleAllocated") return win->HandleAllocated() ? "True" : "False";
    }
    if (auto* control = dynamic_cast<TControl*>(component)) {
        if (method == "Click") control->Click();
        else if (method == "Repaint") control->Repaint();
        else if (method == "Show") control->Show();
        else if (method == "Hide") control->Hide();
        else throw Exception("unknown method '" + method + "'");
        return "ok";
    }
    throw Exception("unknown method '" + method + "'");
}

std::string TWidgetHost::Watch(const std::vector<std::string>& args) {
    if (args.size() < 2) throw Exception("watch Component.Event [Param=value...]");
    const std::size_t dot = args[1].find('.');
    if (dot == std::string::npos) throw Exception("expected Component.Event");
    TComponent* component = Find(args[1].substr(0, dot));
    const TPropInfo& prop = FindPropInfo(component, args[1].substr(dot + 1));
    // Needs both a method type and a SinkMethod, the function that turns a recorder into a handler
    // for this type of event.
    if (prop.PropType->Kind != TTypeKind::tkMethod || !prop.PropType->SinkMethod) throw Exception(args[1] + " is not an event");
    std::vector<std::pair<std::string, std::string>> answers;
    for (std::size_t i = 2; i < args.size(); ++i) {
        // Splits at the first "=", so a value may contain more of them; words without one are
        // ignored.
        const std::size_t eq = args[i].find('=');
        if (eq != std::string::npos) answers.emplace_back(args[i].substr(0, eq), args[i].substr(eq + 1));
    }
    auto recorder = std::make_unique<TEventRecorder>(args[1], prop.PropType, &FEvents, std::move(answers));
    SetMethodProp(component, prop, prop.PropType->SinkMethod(recorder.get()));
    // The host keeps the recorder alive for as long as the event may call it. Moving the pointer
    // does not move the recorder, so the handler just set stays valid. Watching the same event
    // again sets a new handler and keeps the old recorder too.
    FRecorders.push_back(std::move(recorder));
    return "ok";
}

std::string TWidgetHost::Mouse(const std::vector<std::string>& args) {
    if (args.size() < 5) throw Exception("mouse Component action x y [button]");
    TControl* control = FindControl(args[1]);
    TPoint offset;
    HWND window = DrawingWindow(control, offset);
    const std::string& action = args[2];
    // Script points are relative to the control; the offset turns them into points of the window
    // that gets the message.
    const int x = Number(args[3]) + offset.X, y = Number(args[4]) + offset.Y;
    const std::string button = args.size() > 5 ? args[5] : "left";
    UINT down = WM_LBUTTONDOWN, up = WM_LBUTTONUP, dbl = WM_LBUTTONDBLCLK;
    WPARAM keys = MK_LBUTTON;
    if (button == "right") down = WM_RBUTTONDOWN, up = WM_RBUTTONUP, dbl = WM_RBUTTONDBLCLK, keys = MK_RBUTTON;
    if (button == "middle") down = WM_MBUTTONDOWN, up = WM_MBUTTONUP, dbl = WM_MBUTTONDBLCLK, keys = MK_MBUTTON;
    // Each coordinate is packed into 16 bits; a negative one such as -1 becomes 0xFFFF, which a
    // receiver reading signed values gets back as -1.
    const LPARAM at = MAKELPARAM(x, y);
    // The messages are posted, not sent, so they pass through the application's message loop like
    // real input. The key flags tell a "drag" from a "move": only the drag reports the button as
    // held.
    if (action == "down") PostMessageA(window, down, keys, at);
    else if (action == "up") PostMessageA(window, up, 0, at);
    else if (action == "move") PostMessageA(window, WM_MOUSEMOVE, 0, at);
    else if (action == "drag") PostMessageA(window, WM_MOUSEMOVE, keys, at);
    else if (action == "click") {
        PostMessageA(window, down, keys, at);
        PostMessageA(window, up, 0, at);
    } else if (action == "dblclick") {
        // The order Windows itself uses for a double click: the second press arrives as the
        // double-click message in place of another down.
        PostMessageA(window, down, keys, at);
        PostMessageA(window, up, 0, at);
        PostMessageA(window, dbl, keys, at);
        PostMessageA(window, up, 0, at);
    } else {
        throw Exception("unknown mouse action '" + action + "'");
    }
    // Lets the handlers run before the answer, so a following "events" or "get" sees their effect.
    PumpHost(20);
    return "ok";
}

std::string TWidgetHost::Key(const std::vector<std::string>& args) {
    if (args.size() < 4) throw Exception("key Component down|up|press vk");
    TControl* control = FindControl(args[1]);
    TPoint offset;
    HWND window = DrawingWindow(control, offset);
    const auto vk = static_cast<WPARAM>(Number(args[3]));
    // The last argument is a repeat count of 1. For the key-up below, 0xC0000001 adds bits 30 and
    // 31, which mark the key as previously down and now released.
    if (args[2] == "down" || args[2] == "press") PostMessageA(window, WM_KEYDOWN, vk, 1);
    if (args[2] == "up" || args[2] == "press") PostMessageA(window, WM_KEYUP, vk, 0xC0000001);
    PumpHost(20);
    return "ok";
}

std::string TWidgetHost::Hover(const std::vector<std::string>& args, bool withMove) {
    if (args.size() < 4) throw Exception(args[0] + " Component x y");
    TControl* control = FindControl(args[1]);
    const TPoint at{Number(args[2]), Number(args[3])};
    const TPoint screen = control->ClientToScreen(at);
    SetCursorPos(screen.X, screen.Y);
    // "cursor" stops without pumping, so what the pointer's new place causes is handled by a later
    // command that pumps messages.
    if (!withMove) return "ok";
    TPoint offset;
    HWND window = DrawingWindow(control, offset);
    PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.X + offset.X, at.Y + offset.Y));
    PumpHost(20);
    return "ok";
}

// Calls the control's IDropTarget methods directly, without an OLE drag loop, so the script
// decides the order of enter, over, leave and drop.
std::string TWidgetHost::Drag(const std::vector<std::string>& args) {
    if (args.size() < 3) throw Exception("drag Component enter|over|leave|drop [x y keys [allowed]] [nodata]");
    TControl* control = FindControl(args[1]);
    auto* target = dynamic_cast<IDropTarget*>(control);
    if (!target) throw Exception("'" + args[1] + "' is not a drop target");
    const std::string& action = args[2];
    if (action == "leave") {
        target->DragLeave();
        return "ok";
    }
    if (args.size() < 6) throw Exception("drag needs x y keys");
    const TPoint screen = control->ClientToScreen({Number(args[3]), Number(args[4])});
    const POINTL point{screen.X, screen.Y};
    const auto keys = static_cast<DWORD>(Number(args[5]));
    const bool noData = args.back() == "nodata";
    // All three effects are offered unless a seventh word narrows them: "drag C enter 5 5 1 1"
    // offers only copy. The target changes this variable in place, and its final value is the
    // answer.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    if (args.size() > 6 && args[6] != "nodata") effect = static_cast<DWORD>(Number(args[6]));
    // FData is a member whose Release does not delete it, so a target may hold its reference
    // between commands. The host's destructor destroys the form before FData goes.
    IDataObject* data = noData ? nullptr : &FData;
    HRESULT result = E_FAIL;
    if (action == "enter") result = target->DragEnter(data, keys, point, &effect);
    else if (action == "over") result = target->DragOver(keys, point, &effect);
    else if (action == "drop") result = target->Drop(data, keys, point, &effect);
    else throw Exception("unknown drag action '" + action + "'");
    if (result != S_OK) return "error: result " + std::to_string(result);
    return "effect " + std::to_string(effect);
}

std::string TWidgetHost::Pixel(const std::vector<std::string>& args) {
    if (args.size() < 4) throw Exception("pixel Component x y");
    TControl* control = FindControl(args[1]);
    TPoint offset;
    HWND window = DrawingWindow(control, offset);
    const testkit::Image image = testkit::CaptureWindow(window);
    const int x = Number(args[2]) + offset.X, y = Number(args[3]) + offset.Y;
    // Checked against the captured picture before At reads it, so a point outside becomes an error
    // answer.
    if (x < 0 || y < 0 || x >= image.Width || y >= image.Height) throw Exception("point outside the window");
    return Hex(image.At(x, y));
}

std::string TWidgetHost::Png(const std::vector<std::string>& args) {
    if (args.size() < 3) throw Exception("png Component path");
    TControl* control = FindControl(args[1]);
    TPoint offset;
    HWND window = DrawingWindow(control, offset);
    const testkit::Image whole = testkit::CaptureWindow(window);
    testkit::Image image;
    // A control without its own window is cut out of its parent's picture, limited to what is left
    // there: 100 wide at Left 150 in a picture 200 wide gives 50.
    image.Width = std::min(control->Width(), whole.Width - offset.X);
    image.Height = std::min(control->Height(), whole.Height - offset.Y);
    // A windowed control was captured by itself with a zero offset, so the whole picture replaces
    // the sizes above.
    if (dynamic_cast<TWinControl*>(control)) image.Width = whole.Width, image.Height = whole.Height;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) image.Pixels.push_back(whole.At(x + offset.X, y + offset.Y));
    testkit::WritePng(args[2], image);
    return "ok";
}

// Registering a second target fails only when one is registered; a probe that succeeds is
// taken back at once.
std::string TWidgetHost::Registered(const std::vector<std::string>& args) {
    if (args.size() < 2) throw Exception("registered Component");
    auto* control = dynamic_cast<TWinControl*>(FindControl(args[1]));
    // A control that has no window, or none yet, cannot be registered, so it is answered before
    // its handle is asked for.
    if (!control || !control->HandleAllocated()) return "False";
    auto* probe = dynamic_cast<IDropTarget*>(control);
    if (!probe) return "False";
    const HRESULT result = RegisterDragDrop(control->Handle(), probe);
    if (result == S_OK) RevokeDragDrop(control->Handle());
    // Only this one code proves an earlier registration; other failures also answer "False".
    return result == DRAGDROP_E_ALREADYREGISTERED ? "True" : "False";
}
