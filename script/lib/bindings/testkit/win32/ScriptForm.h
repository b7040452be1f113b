#pragma once
#include <memory>
#include <string>

#include "framework/ui/Form.h"

// The GUI side of the binding tests: a real form "Form1" shown on the display and offered to
// dezA programs as the object "Form1", as the editor offers its main form.
namespace bindingtest {

class TScriptForm {
public:
    TScriptForm();
    ~TScriptForm();
    TScriptForm(const TScriptForm&) = delete;
    TScriptForm& operator=(const TScriptForm&) = delete;

    // The printed lines, then "error@<line>: <description>" for an error.
    std::string Run(const std::string& text);
    TForm& Form() { return *FForm; }

private:
    std::unique_ptr<TForm> FForm;
};

}  // namespace bindingtest
