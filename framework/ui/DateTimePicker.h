#pragma once
#include "framework/core/DateTime.h"
#include "framework/ui/WinControl.h"

enum class TDTDateMode { dmComboBox, dmUpDown };
enum class TDateTimeKind { dtkDate, dtkTime };
namespace TypeInfos {
extern const TTypeInfo DTDateMode, DateTimeKind;
}

// The system's date-time picker: a date with a drop-down calendar (dmComboBox) or with spin
// arrows (dmUpDown), or a time (dtkTime). OnChange follows every change the user makes.
class TDateTimePicker : public TWinControl {
    TESS_CLASS(TDateTimePicker)
public:
    explicit TDateTimePicker(TComponent* owner);

    TDTDateMode DateMode() const { return FDateMode; }
    void SetDateMode(TDTDateMode value);
    TDateTimeKind Kind() const { return FKind; }
    void SetKind(TDateTimeKind value);
    // The whole value; Date is its day part, Time its time of day.
    TDateTime DateTime() const;
    void SetDateTime(TDateTime value);
    TDateTime Date() const;
    void SetDate(TDateTime value);
    TDateTime Time() const;
    void SetTime(TDateTime value);

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Dispatch(TMessage& message) override;

private:
    void CNNotify(TMessage& message);
    // The value the window shows, read into FDateTime.
    void ReadWindow();
    void WriteWindow();

    TDTDateMode FDateMode = TDTDateMode::dmComboBox;
    TDateTimeKind FKind = TDateTimeKind::dtkDate;
    TDateTime FDateTime = 0;
};
