#pragma once
#include "framework/ui/ListBox.h"

// A list box of the file names in Directory that match Mask ("*.skn", or several masks
// separated by ";"), sorted.
class TFileListBox : public TCustomListBox {
    TESS_CLASS(TFileListBox)
public:
    explicit TFileListBox(TComponent* owner);

    const std::string& Directory() const { return FDirectory; }
    void SetDirectory(const std::string& value);
    const std::string& Mask() const { return FMask; }
    void SetMask(const std::string& value);
    // The full path of the selected file, "" when none is selected.
    std::string FileName() const;
    // Reads the directory again.
    void UpdateFileList();

protected:
    void Loaded() override;

private:
    std::string FDirectory;
    std::string FMask = "*.*";
};
