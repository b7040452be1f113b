#pragma once
// The themed main window made and warmed up for the stability tests: hovering and theme switches
// must leave the GDI objects the framework and the theme made, and the heap, where they were once
// everything had been made a first time.
#include <string>
#include <vector>

#include "app/win32/tests/MainWindowTest.h"
#include "editor/win32/Editor.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Panel.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/DovUrurForm.h"
#include "widgets/win32/CutePageControl.h"


// Bytes in use in every heap of the process.
inline long long HeapBytesInUse() {
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    long long bytes = 0;
    for (DWORD i = 0; i < count && i < 64; ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    return bytes;
}

class ThemeStability : public MainWindowTest {
protected:
    TDovUrurForm* Skinner() {
        return SkinManager ? dynamic_cast<TDovUrurForm*>(SkinManager->FindSkinForm(Form->Handle())) : nullptr;
    }
    // The pointer over each caption button in turn and then into one of the controls and out.
    void Hover(int cycles) {
        TDovUrurForm* skinner = Skinner();
        ASSERT_NE(skinner, nullptr);
        RECT box{};
        GetWindowRect(Form->Handle(), &box);
        std::vector<LPARAM> buttons;
        for (const auto& button : skinner->CaptionButtons)
            buttons.push_back(MAKELPARAM(box.left + (button->Rect.left + button->Rect.right) / 2,
                                         box.top + (button->Rect.top + button->Rect.bottom) / 2));
        ASSERT_FALSE(buttons.empty());
        const std::vector<HWND> controls = {ActiveEditor()->Handle(), Form->PageControl1->Handle(),
                                            Form->pnlCharCode->Handle(), Form->edtDummy->Handle()};
        const LPARAM captionMiddle = MAKELPARAM((box.left + box.right) / 2, box.top + 8);
        for (int i = 0; i < cycles; ++i) {
            SendMessageA(Form->Handle(), WM_NCMOUSEMOVE, HTCAPTION, buttons[static_cast<std::size_t>(i) % buttons.size()]);
            SendMessageA(Form->Handle(), WM_NCMOUSEMOVE, HTCAPTION, captionMiddle);
            HWND control = controls[static_cast<std::size_t>(i) % controls.size()];
            SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(10, 5));
            SendMessageA(control, WM_MOUSELEAVE, 0, 0);
            if (i % 200 == 0) testkit::PumpUntilIdle(20);
        }
        testkit::PumpUntilIdle(300);
    }
    // Each switch is taken by every window when the theme manager's timer fires; the test fires it
    // at once instead of waiting out its delay.
    void Switch(int times) {
        for (int i = 0; i < times; ++i) {
            Form->SkinData1->LoadFromFile(std::string(TESS_THEMES_DIR) + (i % 2 ? "/variant.skn" : "/probe.skn"));
            ASSERT_EQ(SkinManager->ActionSkinData, Form->SkinData1);
            SkinManager->OnTimer(nullptr);
            testkit::PumpUntilIdle(100);
        }
    }
    // Starts the program and makes everything once: each picture drawn, each theme read, caches
    // filled.
    void StartWarm() {
        Start();
        ASSERT_TRUE(Form->SkinData1 && Form->SkinData1->Active());
        SetForegroundWindow(Form->Handle());
        testkit::PumpUntilIdle(300);
        Hover(100);
        Switch(2);
        Hover(100);
    }
    // At most 1 % (and a few objects or bytes) above the baseline.
    static bool Within(long long now, long long before) { return now <= before + before / 100 + 16; }
};
