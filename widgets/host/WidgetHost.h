#pragma once
#include "framework/ui/WinApi.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/Form.h"
#include "widgets/host/HostDataObject.h"

class TEventRecorder;

// Drives the widgets of a form built from a text-form description with line commands, so a
// widget can be checked from a script as well as from a test. Each command answers one line:
// a value, "ok", or "error: " and the reason. Lines starting with "#" are comments.
//
//   set C.Prop value          property as text; a component name for references, "a|b" for lists
//   get C.Prop                the same, read
//   call C Method args...     Click, Free, RecreateWnd, TabIndexAtPos x y, TabCenter n, NextClick,
//                             Pressed, Count, ... (see Call)
//   watch C.OnEvent [P=v...]  record the event; a var parameter P is answered with v
//   events                    the recorded events since the last asking, separated by " ; "
//   mouse C down|up|move|click|dblclick x y [left|right|middle]   posted at a client point
//   key C down|up|press vk    posted key messages
//   hover C x y               the real pointer to a client point, with a move message there
//   cursor C x y              the real pointer to a client point, nothing else
//   wait ms                   handle messages (timers included) but no idle work for ms
//   drag C enter|over|leave|drop [x y keys [allowed]] [nodata]   the control's drop target
//   pump ms                   handle messages and idle work for ms milliseconds
//   hint                      the text of the hint window shown, "(none)" when none shows
//   pixel C x y               the colour shown at a client point, as RRGGBB
//   png C path                the control's picture as a PNG file
//   registered C              whether the control's window is an OLE drop target
class TWidgetHost {
public:
    TWidgetHost();
    ~TWidgetHost();
    TWidgetHost(const TWidgetHost&) = delete;
    TWidgetHost& operator=(const TWidgetHost&) = delete;

    // Builds the form (its root names TForm) and shows it.
    void LoadForm(const std::string& description);
    TForm* Form() const { return FForm.get(); }
    std::string Execute(const std::string& line);
    // Runs each line of a script; answers the answers, one a line. A line "command => expected"
    // also checks the answer: a different one is answered as "mismatch: ..." and counted.
    std::string Run(const std::string& script);
    int Mismatches() const { return FMismatches; }
    bool QuitAsked() const { return FQuit; }

private:
    TComponent* Find(const std::string& name) const;
    TControl* FindControl(const std::string& name) const;
    std::string Set(const std::string& path, const std::string& value);
    std::string Get(const std::string& path);
    std::string Call(const std::vector<std::string>& args);
    std::string Watch(const std::vector<std::string>& args);
    std::string Mouse(const std::vector<std::string>& args);
    std::string Key(const std::vector<std::string>& args);
    std::string Hover(const std::vector<std::string>& args, bool withMove);
    std::string Drag(const std::vector<std::string>& args);
    std::string Pixel(const std::vector<std::string>& args);
    std::string Png(const std::vector<std::string>& args);
    std::string Registered(const std::vector<std::string>& args);

    std::unique_ptr<TForm> FForm;
    std::vector<std::unique_ptr<TEventRecorder>> FRecorders;
    std::vector<std::string> FEvents;
    THostDataObject FData;
    bool FQuit = false;
    int FMismatches = 0;
};

// Handles messages and the idle work (pointer tracking, hints, actions) for about `ms`.
void PumpHost(int ms);
